#pragma once
// Jumps to a typed level number: the level played is the number wrapped around the mode's levels, the
// number shown is the one typed.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

namespace Zanto::Cheats {

class MoveToLevelCheat : public engine::Behaviour {
public:
    engine::Ref<engine::Button> moveToButton;
    engine::Ref<engine::InputField> inputField;

    int currentLevel = 0;
    int levelInInput = 0;

    void Start() override;
    void OnDestroy() override;

    // Takes a level number from 1 up to the 32-bit limit; anything else is refused and the field shows
    // the current level again.
    void UpdateInputField(const std::string& text);
    void MoveToLevel();

private:
    void Refuse();
    int m_move = 0, m_submit = 0, m_endEdit = 0;
};

} // namespace Zanto::Cheats
