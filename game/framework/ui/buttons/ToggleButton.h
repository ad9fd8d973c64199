#pragma once
// An on/off switch kept in the preferences under "Toggle_" + its id. With nothing stored it shows the
// platform's default. Each press flips it, stores it and raises onClick with the new state.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/events/Event.h"

#include <string>

namespace Zanto {

class ToggleButton : public engine::Behaviour {
public:
    // Designer-set.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Animator> anim;
    std::string toggleId;
    bool defaultStatusAndroid = false;
    bool defaultStatusIOS = false;

    bool status = false;

    Event<bool>& OnClick() { return onClick; }
    bool DefaultStatus() const;
    // The stored state (the default when nothing is stored).
    bool CurrentStatus() const;
    std::string Key() const { return "Toggle_" + toggleId; }

    void SaveStatus();
    void LoadStatus();
    // Loads the state and raises onClick with it.
    void Setup();
    void ButtonPress();

    void OnEnable() override;
    // Takes away only the press listener it added; others on the same button stay.
    void OnDisable() override;

private:
    Event<bool> onClick;
    engine::Ref<engine::Button> m_listenedButton;
    int m_listener = 0;
};

} // namespace Zanto
