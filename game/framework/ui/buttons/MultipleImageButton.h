#pragma once
// A button with one look per state (active, inactive, locked): each look is its own button object, and
// SetState shows the look of the chosen state and hides the others. The code that owns the button sets
// what each look's click does through GetStateButton.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zanto {

enum class ButtonState { Active = 0, Inactive = 1, Locked = 2 };

const char* ToString(ButtonState state);

struct ImageButtonData {
    ButtonState state = ButtonState::Active;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> textDisplay;
    engine::Ref<engine::Animator> anim; // not driven here
    // Set at run time by the button's owner.
    std::function<void()> OnClick;
};

class MultipleImageButton : public engine::Behaviour {
public:
    // Designer-set.
    std::vector<ImageButtonData> ButtonsData;
    ButtonState state = ButtonState::Active;

    // Wires each look's button to its OnClick.
    void Start() override;
    // Takes away only the click listeners this component added.
    void OnDestroy() override;

    // Shows the looks of `newState`, hides the others; a non-empty `newDisplay` goes into every look's
    // label, hidden ones included.
    void SetState(ButtonState newState, std::string_view newDisplay = {});
    void SetState(bool active, std::string_view newDisplay = {});
    // The first look of that state, or none with an error line.
    ImageButtonData* GetStateButton(ButtonState wanted);
    // For scene bindings.
    void GenericInactiveFeedback() {}

private:
    struct Wiring {
        engine::Ref<engine::Button> button;
        int listener;
    };
    std::vector<Wiring> m_wired;
};

} // namespace Zanto
