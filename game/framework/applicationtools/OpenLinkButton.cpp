/*
 * Ties a button's click to opening urlLink: Awake adds the listener, OnDestroy removes it.
 */
#include "game/framework/applicationtools/OpenLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/device/UrlOpener.h"
#include "game/framework/debug/DebugsController.h"

namespace Zanto::ApplicationTools {

void OpenLinkButton::OnValidate() {
    // A button that is already assigned is kept.
    if (!button) button = GetGameObject().GetComponent<engine::Button>();
}

void OpenLinkButton::Awake() {
    engine::Button* b = button.Get();
    if (!b) {
        DebugsController::MissingReference("button");
        return;
    }
    // The listener holds a Ref instead of a raw this, and does nothing once the Ref yields null.
    engine::Ref<OpenLinkButton> self(this);
    m_listener = b->OnClick().AddListener([self] {
        if (OpenLinkButton* link = self.Get()) link->TryOpenLink();
    });
}

void OpenLinkButton::OnDestroy() {
    // m_listener is still 0 if Awake found no button, and then there is nothing to remove.
    if (engine::Button* b = button.Get(); b && m_listener) b->OnClick().RemoveListener(m_listener);
    m_listener = 0;
}

void OpenLinkButton::TryOpenLink() {
    if (urlLink.empty() || urlLink == kPlaceholder) return;
    engine::UrlOpener::Open(urlLink);
}

} // namespace Zanto::ApplicationTools
