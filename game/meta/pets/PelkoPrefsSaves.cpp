/*
 * Reads and writes the pet game's saved numbers. A key that is not stored reads as 0, so a new
 * player starts at pet 0, item 0 with nothing spent. Values are passed on without a range check;
 * the pet service clamps level, index and amount when it loads them.
 */
#include "game/meta/pets/PelkoPrefsSaves.h"

#include "engine/storage/Preferences.h"

namespace Zanto::Pelko {

int PelkoPrefsSaves::CurrentPlayerLevel() {
    return engine::Preferences::GetInt(kPlayerLevel, 0);
}
// There is no upper limit here; LevelTransition checks for the last pet first.
void PelkoPrefsSaves::IncreasePlayerLevel() {
    engine::Preferences::SetInt(kPlayerLevel, CurrentPlayerLevel() + 1);
}
int PelkoPrefsSaves::CurrentUnlockableIndex() {
    return engine::Preferences::GetInt(kUnlockableIndex, 0);
}
void PelkoPrefsSaves::SetCurrentUnlockableIndex(int index) {
    engine::Preferences::SetInt(kUnlockableIndex, index);
}
int PelkoPrefsSaves::CurrentAmountSpentOnUnlockable() {
    return engine::Preferences::GetInt(kAmountSpent, 0);
}
void PelkoPrefsSaves::SetCurrentAmountSpentOnUnlockable(int amount) {
    engine::Preferences::SetInt(kAmountSpent, amount);
}
void PelkoPrefsSaves::ResetAmountSpentOnUnlockable() {
    engine::Preferences::DeleteKey(kAmountSpent);
}
float PelkoPrefsSaves::CurrentUnlockableProgress() {
    return engine::Preferences::GetFloat(kUnlockableProgress, 0.0f);
}
void PelkoPrefsSaves::SetCurrentUnlockableProgress(float progress) {
    engine::Preferences::SetFloat(kUnlockableProgress, progress);
}

} // namespace Zanto::Pelko
