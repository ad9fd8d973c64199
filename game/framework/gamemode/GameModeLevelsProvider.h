#pragma once
// A marker service: the developer cheats test that its instance exists before reloading a level.

#include "game/framework/singletons/PersistentSingleton.h"

namespace Zanto::GameModes {

class GameModeLevelsProvider : public PersistentSingleton<GameModeLevelsProvider> {};

} // namespace Zanto::GameModes
