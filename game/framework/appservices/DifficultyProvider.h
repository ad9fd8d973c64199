#pragma once
// A difficulty value for game modes that want one. The shipped mode neither sets nor reads it.

#include "game/framework/events/Event.h"
#include "game/framework/singletons/PersistentSingleton.h"

namespace Zanto {

enum class Difficulty { Easy = 1, Medium = 2, Hard = 4 };

class DifficultyProvider : public PersistentSingleton<DifficultyProvider> {
public:
    Difficulty currentDifficulty = Difficulty::Easy;
    Event<Difficulty> OnDifficultyChange;

    Difficulty CurrentDifficulty() const { return currentDifficulty; }
    // Stores it, then raises OnDifficultyChange.
    void ChangeDifficulty(Difficulty newDifficulty);
};

} // namespace Zanto
