#pragma once
// What the level's windows share: the tuning asset and the current levels system, with safe stand-ins when
// a window is shown outside a level scene.

#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/gamelevels/LevelsSystem.h"

#include <string>

namespace Zanto::Vantor::LevelWindows {

// The level scene's tuning asset, or one of defaults.
const GameplaySettingSO& Settings();
// The current game mode's levels system, or none.
LevelsSystem* Levels();
// Logs the id (debug builds) and sends it as a custom analytics event.
void SendCustomEvent(const std::string& id);
void AddCoins(int amount);

} // namespace Zanto::Vantor::LevelWindows
