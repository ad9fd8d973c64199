#pragma once
// The level scene's service root. Before its first frame it builds the level in a fixed order: the level's
// colours and goals, the tile pool, the board, the touch input, then the goals. Afterwards every gameplay
// part reaches the tuning asset, the board and the goals through its one instance.

#include "engine/core/Object.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <memory>
#include <vector>

namespace Zanto {
class UiRoot;
}

namespace Zanto::Vantor {

class Gameboard;
class GoalManager;
class PieceFactory;
class PlayerInputSystem;

class GameServiceManager : public SceneSingleton<GameServiceManager> {
public:
    // Set in the scene.
    std::shared_ptr<const GameplaySettingSO> gameplaySetting;
    engine::Ref<Vantor::Gameboard> gameboard;
    engine::Ref<GoalManager> goalManager;
    engine::Ref<Vantor::PlayerInputSystem> playerInputSystem;

    void Start() override;

    const GameplaySettingSO& GameplaySetting() const { return *gameplaySetting; }
    engine::Ref<Vantor::Gameboard> Gameboard() const { return gameboard; }
    // The level being played, once set up; none before or when the current level is not a board level.
    const std::shared_ptr<const LevelDataSO>& LevelData() const { return m_levelData; }
    engine::Ref<Vantor::PieceFactory> PieceFactory() const { return m_pieceFactory; }

    engine::Ref<Vantor::PlayerInputSystem> PlayerInputSystem() const { return playerInputSystem; }
    bool IsBoardBusy() const;
    // One lock of the touch input: false takes one, true gives one back. Tutorial, settings and pause
    // windows may be open over each other, so the input stays off while any of them holds a lock.
    void TogglePlayerInput(bool enabled);
    int InputLocks() const { return m_inputLocks; }
    void CreatePieceFactory(const std::vector<TileTypeRef>& selectedTileTypes);

private:
    void CheckForOnboardings();

    std::shared_ptr<const LevelDataSO> m_levelData;
    engine::Ref<Vantor::PieceFactory> m_pieceFactory;
    engine::Ref<UiRoot> m_uiRoot;
    int m_inputLocks = 0;
};

} // namespace Zanto::Vantor
