/*
 * Puts the goal keeper, the tile pool and the board each on a game object of its own and
 * initialises each before making the next, so the board starts with a filled-in keeper and pool.
 * The struct handed back holds bare pointers and destroys nothing itself.
 */
#include "game/board/gameplay/StandaloneBoard.h"

#include "engine/core/GameObject.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/level/goal/GoalManager.h"

namespace Zanto::Vantor {

StandaloneBoard StandaloneBoard::Create(std::shared_ptr<const GameplaySettingSO> settings,
                                        std::shared_ptr<LevelDataSO> level) {
    StandaloneBoard made;
    made.goals = &engine::GameObject::Create("GoalManager").AddComponent<GoalManager>();
    made.goals->InitializeManager(level);
    made.pool = &engine::GameObject::Create("PieceFactory").AddComponent<PieceFactory>();
    made.pool->Initialize(settings, level->selectedTileTypes);
    made.board = &engine::GameObject::Create("Gameboard").AddComponent<Gameboard>();
    made.board->useTavroGen = true;
    // Last use of both arguments: the steps above copy `settings` and read `level`, so a step
    // added after these moves could find them empty.
    made.board->InitializeGameboard(std::move(settings), std::move(level), engine::Ref<PieceFactory>(*made.pool),
                                    false);
    return made;
}

} // namespace Zanto::Vantor
