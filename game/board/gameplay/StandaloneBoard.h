#pragma once
// A level's board on its own, without the screens around it: the goal keeper, the tile pool and the board,
// set up from the level and the tuning as the level scene sets them up. The level simulator, the move
// benchmark and the tests that play shipped levels headless build their boards with it.

#include <memory>

namespace Zanto::Vantor {

class Gameboard;
class GameplaySettingSO;
class GoalManager;
class LevelDataSO;
class PieceFactory;

struct StandaloneBoard {
    GoalManager* goals = nullptr;
    PieceFactory* pool = nullptr;
    Gameboard* board = nullptr;

    // `level` has had its set-up draws (SelectPieceTypeAndGoals); the board starts laying out its start
    // stacks at once.
    static StandaloneBoard Create(std::shared_ptr<const GameplaySettingSO> settings,
                                  std::shared_ptr<LevelDataSO> level);
};

} // namespace Zanto::Vantor
