/*
 * Raises the change event on every call, even when the difficulty stays the same.
 */
#include "game/framework/appservices/DifficultyProvider.h"

namespace Zanto {

void DifficultyProvider::ChangeDifficulty(Difficulty newDifficulty) {
    currentDifficulty = newDifficulty;
    OnDifficultyChange.Invoke(newDifficulty);
}

} // namespace Zanto
