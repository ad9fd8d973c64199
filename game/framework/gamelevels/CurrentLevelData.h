#pragma once
// The level-progress save record, "/Levels/" + levels-container name + ".json". Written compact, keys in
// this order; a key missing from the file reads as 0.

#include "engine/storage/JsonRecord.h"

namespace Zanto {

struct CurrentLevelData {
    // Index into the container's gameLevels of the level to play next.
    int _levelIndex = 0;
    // Highest level index completed so far.
    int _highestLevelIndex = 0;
    // Level number shown to the player: 1-based, and keeps growing after the list wraps.
    int _shownLevelIndex = 0;

    // What a first run starts with.
    static CurrentLevelData New() { return {0, 0, 1}; }

    bool operator==(const CurrentLevelData&) const = default;

    VANTOR_RECORD(CurrentLevelData, _levelIndex, _highestLevelIndex, _shownLevelIndex)
};

} // namespace Zanto
