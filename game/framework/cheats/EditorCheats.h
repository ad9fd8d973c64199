#pragma once
// Developer keys of the main keyboard row: 1 gives 500 coins, 0 wins the level, 9 loses it, 8 reloads it.

#include "game/framework/singletons/SceneSingleton.h"

namespace Zanto::Cheats {

class EditorCheats : public SceneSingleton<EditorCheats> {
public:
    static constexpr int kCoins = 500;

    void Update() override;

    void GiveCoins();
    void CompleteLevel();
    void FailLevel();
    void ReloadLevel();
};

} // namespace Zanto::Cheats
