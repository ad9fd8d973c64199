/*
 * Turns the shown level number of the current progression into label text. The label is looked up
 * on waking and the text is written at start, so the progression must exist by then. A later level
 * change appears only when UpdateDisplay is called again.
 */
#include "game/framework/gamelevels/LevelDisplay.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/richtext/TextPattern.h"

namespace Zanto {

void LevelDisplay::Awake() {
    text = GetComponent<engine::Label>();
}

void LevelDisplay::Start() {
    UpdateDisplay();
}

bool LevelDisplay::UpdateDisplay() {
    engine::Label* label = text.Get();
    if (!label) {
        DebugsController::MissingReference("LevelDisplay.text");
        return false;
    }
    const GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentLevelsSystem) {
        DebugsController::MissingReference("GameModeProvider");
        return false;
    }
    // In 64 bits: a cheat-set shown number near the limit must not wrap into a negative level.
    const long long level = static_cast<long long>(provider->CurrentLevelsSystem->ShownLevelIndex()) + offset;
    const std::string number = std::to_string(level);
    std::string error;
    // With the pattern "Level {0}", a shown number of 7 and an offset of 0, this gives "Level 7".
    // No value means the pattern was refused, and error then holds the reason.
    std::optional<std::string> filled = TextPattern::Format(textWrappper, {number}, error);
    if (!filled) {
        DebugsController::Send("LevelDisplay on " + GetGameObject().Name() + ": textWrappper " + error +
                                   "; the label is left as it was.",
                               DebugType::Error);
        return false;
    }
    label->SetText(std::move(*filled));
    DebugsController::Send("Updated LevelDisplay with level: " + number);
    return true;
}

} // namespace Zanto
