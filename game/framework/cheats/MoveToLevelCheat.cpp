/*
 * Keeps the last accepted level number in levelInInput and moves there when the button is pressed.
 * Typed text passes through UpdateInputField, which either stores the number or has Refuse put the
 * old one back in the field. Nothing changes in the levels system until MoveToLevel, which sets
 * the index and the shown number before it reloads.
 */
#include "game/framework/cheats/MoveToLevelCheat.h"

#include "game/framework/cheats/CheatsCurrencyController.h"
#include "game/framework/cheats/CheatsWindow.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamelevels/LevelsSystem.h"

namespace Zanto::Cheats {

void MoveToLevelCheat::Start() {
    if (LevelsSystem* levels = CheatsWindow::CurrentLevels()) currentLevel = levels->ShownLevelIndex();
    // Starting from the shown level lets the button work before anything is typed: it then reloads
    // that same number.
    levelInInput = currentLevel;
    if (engine::InputField* field = inputField.Get()) {
        field->SetText(std::to_string(currentLevel));
        engine::Ref<MoveToLevelCheat> self(this);
        // Leaving the field and pressing return both take what was typed.
        auto take = [self](const std::string&) {
            MoveToLevelCheat* cheat = self.Get();
            // Reads the field itself, not the event's argument. If both events fire for one entry,
            // the second only stores the same number again.
            if (cheat && cheat->inputField) cheat->UpdateInputField(cheat->inputField->Text());
        };
        m_endEdit = field->OnEndEdit().AddListener(take);
        m_submit = field->OnSubmit().AddListener(take);
    }
    if (engine::Button* move = moveToButton.Get()) {
        engine::Ref<MoveToLevelCheat> self(this);
        m_move = move->OnClick().AddListener([self] {
            if (MoveToLevelCheat* cheat = self.Get()) cheat->MoveToLevel();
        });
    }
}

void MoveToLevelCheat::OnDestroy() {
    if (engine::Button* move = moveToButton.Get(); move && m_move) move->OnClick().RemoveListener(m_move);
    if (engine::InputField* field = inputField.Get()) {
        if (m_endEdit) field->OnEndEdit().RemoveListener(m_endEdit);
        if (m_submit) field->OnSubmit().RemoveListener(m_submit);
    }
    m_move = m_submit = m_endEdit = 0;
}

void MoveToLevelCheat::UpdateInputField(const std::string& text) {
    const std::optional<int> parsed = CheatsCurrencyController::ParseInt(text);
    // Level numbers start at 1: below that there is no level to wrap to.
    if (!parsed || *parsed < 1) {
        Refuse();
        return;
    }
    DebugsController::Send("Parsed integer: " + std::to_string(*parsed), DebugType::Normal);
    levelInInput = *parsed;
    // Writes the number back in plain form, so " +07" shows as 7.
    if (engine::InputField* field = inputField.Get()) field->SetText(std::to_string(levelInInput));
}

void MoveToLevelCheat::Refuse() {
    DebugsController::Send("Parsed failed.", DebugType::Error);
    if (engine::InputField* field = inputField.Get()) field->SetText(std::to_string(currentLevel));
}

void MoveToLevelCheat::MoveToLevel() {
    LevelsSystem* levels = CheatsWindow::CurrentLevels();
    if (!levels) return;
    // A missing container counts as no levels, and the check below then keeps the modulo from
    // dividing by zero.
    const int count = levels->levelsContainer ? levels->levelsContainer->LevelCount() : 0;
    if (count <= 0 || levelInInput < 1) {
        Refuse();
        return;
    }
    // Turns the number counted from 1 into an index counted from 0 and wraps it: with 10 levels,
    // 10 gives index 9, 11 gives 0 and 23 gives 2, while the shown number stays 23.
    const int index = (levelInInput - 1) % count;
    DebugsController::Send("Mapped level: " + std::to_string(index), DebugType::Normal);
    levels->SetCurrentLevelIndex(index);
    levels->SetShownLevelIndex(levelInInput);
    levels->Reload();
}

} // namespace Zanto::Cheats
