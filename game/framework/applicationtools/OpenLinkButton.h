#pragma once
// Opens a configured web address when its button is pressed. The placeholder address counts as not set.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <string>

namespace Zanto::ApplicationTools {

class OpenLinkButton : public engine::Behaviour {
public:
    static constexpr const char* kPlaceholder = "INSERT LINK HERE";

    std::string urlLink = kPlaceholder;
    engine::Ref<engine::Button> button;

    // Takes the button on the component's own object.
    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override;

    // Hands the address, unchanged, to the device's URL opener (which takes only http and https and never
    // goes through a shell); an unset address does nothing.
    void TryOpenLink();

private:
    int m_listener = 0;
};

} // namespace Zanto::ApplicationTools
