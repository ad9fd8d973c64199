#pragma once
// The level scene: the game mode's level manager is created here.

namespace Zanto {

class LevelScene {
public:
    LevelScene() = delete;

    static constexpr const char* kName = "Level";

    static void Build();
};

} // namespace Zanto
