/*
 * Subscribes Execute to the click while waking and removes that subscription on destruction; the
 * handler checks its reference on each click, so it does nothing once this behaviour is gone.
 */
#include "game/level/ui/ActionButton.h"

#include "engine/core/GameObject.h"

namespace Zanto::Vantor {

void ActionButton::Awake() {
    engine::Button* own = GetGameObject().GetComponent<engine::Button>();
    if (!own) return;
    button = engine::Ref<engine::Button>(own);
    m_clickListener = own->OnClick().AddListener([self = engine::Ref<ActionButton>(this)] {
        if (ActionButton* b = self.Get()) b->Execute();
    });
}

void ActionButton::OnDestroy() {
    if (m_clickListener && button) button->OnClick().RemoveListener(m_clickListener);
    m_clickListener = 0;
}

} // namespace Zanto::Vantor
