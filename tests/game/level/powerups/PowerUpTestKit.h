#pragma once
// A 5 x 8 board for the power-up tests, every cell filled with one tile unless a layout says otherwise,
// with its goals and no refill after the start.

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/Piece.h"
#include "game/board/gameplay/TileBase.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/goal/TotalCollectGoal.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace Zanto::Vantor::testkit {

using Stack = std::vector<TileTypeRef>;
using Cell = std::pair<int, int>;

class PowerUpBoard : public ::testing::Test {
protected:
    static constexpr int kWidth = 5;
    static constexpr int kHeight = 8;

    // Cells not in `stacks` hold one tile; the colours of neighbours differ so nothing merges by itself.
    Gameboard& Build(const std::map<Cell, Stack>& stacks = {}, int energy = 4, int goalAmount = 500) {
        auto level = std::make_shared<LevelDataSO>();
        level->width = kWidth;
        level->height = kHeight;
        level->maxColorCount = 4;
        level->energyStartCount = energy;
        level->spawnStacks = {{1, 100}};
        level->goalList = {{GoalType::Any, goalAmount}};
        const TileTypeRef colours[] = {k.green, k.blue, k.yellow};
        for (int z = 0; z < kHeight; ++z)
            for (int x = 0; x < kWidth; ++x) {
                NewGridNodeData entry;
                entry.gridCoordinates = {x, z};
                const auto it = stacks.find({x, z});
                entry.pieceTypes = it != stacks.end() ? it->second : Stack{colours[(x + 2 * z) % 3]};
                level->newGridData.push_back(entry);
            }
        level->SelectPieceTypeAndGoals(0, *settings);
        goals.InitializeManager(level);
        Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
        board.useTavroGen = true;
        board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
        board.onMoveCompleteEvent.Subscribe([this, &board] {
            ++moveCompletes;
            stateAtMoveComplete = board.State();
        });
        EXPECT_TRUE(h.StepUntil([&] { return board.State() == Gameboard::BoardState::IDLE; }, 10.0));
        // No refill from here on: spawned stacks hold no tiles.
        level->spawnStacks = {{0, 100}};
        m_level = level;
        return board;
    }

    // Puts `count` more tiles of `kind` on a cell (the start layout gives every cell one tile).
    void AddTiles(Gameboard& board, Cell at, const TileTypeRef& kind, int count) {
        GridNode& node = *board.NodeAt(at.first, at.second);
        for (int i = 0; i < count; ++i)
            if (Piece* piece = pool.GetPiece(kind))
                piece->GetTransform().SetLocalPosition(node.AddTile(*piece));
    }

    int TotalCollected() const {
        for (const auto& goal : goals.Goals())
            if (auto* total = dynamic_cast<const TotalCollectGoal*>(goal.get()))
                return total->CollectedAmount();
        return -1;
    }

    static std::vector<Cell> Cells(const std::vector<engine::Ref<GridNode>>& nodes) {
        std::vector<Cell> cells;
        for (const auto& node : nodes)
            cells.emplace_back(node->GridCoordinates().x, node->GridCoordinates().z);
        return cells;
    }

    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = Settings(k);
    PieceFactory& pool = MakePool(settings);
    GoalManager& goals = engine::GameObject::Create("Goals").AddComponent<GoalManager>();
    Recorder recorder;
    int moveCompletes = 0;
    Gameboard::BoardState stateAtMoveComplete = Gameboard::BoardState::IDLE;
    std::shared_ptr<LevelDataSO> m_level;
};

} // namespace Zanto::Vantor::testkit
