#pragma once
// The checks of a level against the tuning asset it is played with. A level file does not name its tuning
// asset, so these cannot run when the level loads: the level scene's set-up calls ValidateLevel before it
// builds the board, and tools/levelcheck calls FindLevelProblems for every level of the game mode.

#include "engine/storage/ConfigError.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"

#include <string>
#include <vector>

namespace Zanto::Vantor {

// Throws engine::ConfigError naming `file` and the field for the first fault that makes the level
// unplayable: more colours than the tuning asset has, a start list naming a kind with no tile template, a
// blocker goal whose blocker the tuning asset lacks.
void ValidateLevel(const LevelDataSO& level, const GameplaySettingSO& settings, const std::string& file);

// Every fault ValidateLevel looks for, and also goals beyond the level's colours ("Goals are out of
// capacity": the game plays such a level with no typed goals, but it is still a broken level).
std::vector<engine::ConfigError>
FindLevelProblems(const LevelDataSO& level, const GameplaySettingSO& settings, const std::string& file);

} // namespace Zanto::Vantor
