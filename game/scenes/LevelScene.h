#pragma once
// The level scene: the board, its touch input and goals under the service root, and the game mode's
// level manager.

namespace Zanto {

class LevelScene {
public:
    LevelScene() = delete;

    static constexpr const char* kName = "Level";

    static void Build();
};

} // namespace Zanto
