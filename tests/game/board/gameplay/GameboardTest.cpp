#include "game/board/gameplay/Gameboard.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/HolePiece.h"
#include "game/board/gameplay/Piece.h"
#include "game/board/gameplay/StackSplit.h"
#include "game/level/goal/GoalManager.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

#include <set>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;
using State = Gameboard::BoardState;

class Board : public ::testing::Test {
protected:
    // A level of `width` x `height` whose start lists are given row by row from the bottom.
    std::shared_ptr<LevelDataSO> Level(int width, int height,
                                       std::vector<std::vector<TileTypeRef>> lists = {}) {
        auto level = std::make_shared<LevelDataSO>();
        level->width = width;
        level->height = height;
        level->maxColorCount = 3;
        level->spawnStacks = {{3, 100}};
        for (std::size_t i = 0; i < lists.size(); ++i) {
            NewGridNodeData entry;
            entry.gridCoordinates = {static_cast<int>(i) % width, static_cast<int>(i) / width};
            entry.pieceTypes = lists[i];
            level->newGridData.push_back(entry);
        }
        return level;
    }
    Gameboard& Build(const std::shared_ptr<LevelDataSO>& level, int levelIndex = 0) {
        level->SelectPieceTypeAndGoals(levelIndex, *settings);
        Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
        board.useTavroGen = true;
        board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
        return board;
    }
    static std::vector<TileTypeRef> KindsOf(const GridNode& node) {
        std::vector<TileTypeRef> kinds;
        for (const auto& t : node.Tiles())
            kinds.push_back(t->TileType());
        return kinds;
    }

    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
};

TEST_F(Board, RowZeroIsThereAtOnceAndEachLaterRowOneSpawnDelayLater) {
    std::vector<std::vector<TileTypeRef>> lists(3 * 3, {k.red, k.green});
    Gameboard& board = Build(Level(3, 3, lists));
    auto filledInRow = [&](int z) {
        int n = 0;
        for (int x = 0; x < 3; ++x)
            n += board.NodeAt(x, z)->NodeState() == NodeState::FILLED;
        return n;
    };
    EXPECT_EQ(board.State(), State::BUSY);
    EXPECT_EQ(filledInRow(0), 3);
    EXPECT_EQ(filledInRow(1), 0);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(board.NodeAt(x, 3)->NodeState(), NodeState::SPAWNER);
    h.StepSeconds(0.1 + 0.01);
    EXPECT_EQ(filledInRow(1), 3);
    EXPECT_EQ(filledInRow(2), 0);
    EXPECT_EQ(board.State(), State::BUSY);
    h.StepSeconds(0.1);
    EXPECT_EQ(filledInRow(2), 3);
    EXPECT_EQ(board.State(), State::BUSY); // the last row's wait
    h.StepSeconds(0.1);
    EXPECT_EQ(board.State(), State::IDLE);
    ASSERT_TRUE(board.UsePowerUpWarningRequest().has_value());
    EXPECT_FALSE(*board.UsePowerUpWarningRequest()); // nine green tops: a merge is possible
    // Cells sit where the hex geometry puts them, named by their coordinates.
    EXPECT_EQ(board.NodeAt(1, 2)->GetGameObject().Name(), "NODE[1,2]");
    EXPECT_EQ(board.NodeAt(1, 2)->GridCoordinates(), glm::ivec3(1, 0, 2));
}

TEST_F(Board, HolesBlockersAndEmptyListsInTheStartLayout) {
    const auto R = k.red, G = k.green, H = k.hole, X = k.rock;
    Gameboard& board = Build(Level(3, 2, {{H}, {X, R}, {}, {R}, {G}, {R, G}}));
    h.StepSeconds(0.5);
    GridNode& hole = *board.NodeAt(0, 0);
    EXPECT_EQ(hole.NodeState(), NodeState::HOLE);
    ASSERT_EQ(hole.TileCount(), 1);
    EXPECT_NE(dynamic_cast<HolePiece*>(hole.Tiles()[0].Get()), nullptr);
    EXPECT_FALSE(hole.visual->ActiveSelf());
    // The stack of (0, 1) stays above the hole in row 0.
    EXPECT_EQ(KindsOf(*board.NodeAt(0, 1)), (std::vector<TileTypeRef>{R, R, R}));
    // A blocker list gives one blocker and nothing else.
    EXPECT_EQ(board.NodeAt(1, 0)->NodeState(), NodeState::BLOCKED);
    EXPECT_EQ(board.NodeAt(1, 0)->TileCount(), 1);
    // The empty list leaves (2, 0) to the stack of (2, 1), which falls into it.
    EXPECT_EQ(KindsOf(*board.NodeAt(2, 0)), (std::vector<TileTypeRef>{R, R, G}));
    EXPECT_EQ(board.NodeAt(2, 1)->NodeState(), NodeState::EMPTY);
    EXPECT_EQ(board.State(), State::IDLE);
}

TEST_F(Board, WithoutAStartLayoutTheBoardIsEmptyAndIdleAtOnce) {
    for (const bool tavro : {false, true}) {
        auto level = Level(3, 2, {{k.red}}); // one entry where six are needed
        level->SelectPieceTypeAndGoals(0, *settings);
        Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
        board.useTavroGen = tavro;
        board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
        EXPECT_EQ(board.State(), State::IDLE);
        EXPECT_EQ(board.NodeAt(0, 0)->NodeState(), NodeState::EMPTY);
        EXPECT_FALSE(board.UsePowerUpWarningRequest().has_value());
        engine::Destroy(board.GetGameObject());
        h.Step();
    }
}

TEST_F(Board, ForcedCentreMovesTheBoardOnlyWhenSwitchedOn) {
    for (const float y : {0.0f, 1.0f}) {
        auto level = Level(2, 2);
        level->gridForcedCenter = {2.0f, y, -1.0f};
        Gameboard& board = Build(level);
        EXPECT_EQ(board.GetTransform().Position(), y > 0 ? glm::vec3(2.0f, 0.0f, -1.0f) : glm::vec3(0.0f));
        engine::Destroy(board.GetGameObject());
        h.Step();
    }
}

TEST_F(Board, StackSplitAmongTheListsTypes) {
    EXPECT_EQ(StackSplit::TilesPerType(7, 3), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(StackSplit::TilesPerType(4, 3), (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(StackSplit::TilesPerType(0, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(StackSplit::TilesPerType(5, 1), (std::vector<int>{5}));
}

TEST_F(Board, EnergyOperations) {
    GoalManager& goals = engine::GameObject::Create("Goals").AddComponent<GoalManager>();
    Gameboard& board = Build(Level(2, 2));
    int changes = 0;
    board.OnEnergyChangedEvent.Subscribe([&] { ++changes; });
    struct Step {
        const char* name;
        int energy;
        bool infinite;
        std::function<bool(Gameboard&)> op;
        bool result;
        int after;
    };
    const Step steps[] = {
        {"add stops at the maximum", 5, false,
         [](Gameboard& b) {
             b.AddEnergy(4);
             return true;
         },
         true, 6},
        {"consume with enough", 3, false, [](Gameboard& b) { return b.ConsumeEnergy(2); }, true, 1},
        {"consume with too little", 1, false, [](Gameboard& b) { return b.ConsumeEnergy(2); }, false, 1},
        {"infinite with too little", 1, true, [](Gameboard& b) { return b.ConsumeEnergy(2); }, false, 1},
        {"infinite with enough", 3, true, [](Gameboard& b) { return b.ConsumeEnergy(2); }, true, 3},
    };
    auto& level = const_cast<LevelDataSO&>(*board.LevelData());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        board.m_remainingEnergy = s.energy;
        level.isEnergyInfinite = s.infinite;
        EXPECT_EQ(s.op(board), s.result);
        EXPECT_EQ(board.EnergyAvailable(), s.after);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(goals.RemainingEnergy(), 3); // every change went through the relay

    // Revive: out of COMPLETE, with a full bar even from a negative balance.
    board.SwitchBoardState(State::COMPLETE);
    board.SwitchBoardState(State::BUSY);
    EXPECT_EQ(board.State(), State::COMPLETE);
    EXPECT_TRUE(board.IsBusy());
    board.m_remainingEnergy = -2;
    board.ReviveBoard();
    EXPECT_EQ(board.State(), State::IDLE);
    EXPECT_EQ(board.EnergyAvailable(), 6);
    EXPECT_TRUE(board.IsEnergyBarFull());
    EXPECT_EQ(goals.RemainingEnergy(), 6);
}

// The seeded set-up end to end, against the draws replayed on a generator of its own: two Specific goals,
// then one colour per board cell, then one stack count per start stack. One draw more or less anywhere
// shifts everything after it.
TEST_F(Board, SeededSetUpMakesExactlyTheDrawsOfTheLevel) {
    const int levelIndex = 7;
    const int width = 4, height = 3;
    auto level = Level(width, height);
    level->spawnStacks = {{2, 40}, {4, 30}, {5, 30}};
    level->goalList = {{GoalType::Specific, 10}, {GoalType::Any, 20}, {GoalType::Specific, 5}};
    const std::vector<TileTypeRef> lists[] = {{k.red, k.green}, {k.blue}, {k.green, k.blue, k.red}};
    for (int i = 0; i < width * height; ++i) {
        NewGridNodeData entry;
        entry.gridCoordinates = {i % width, i / width};
        entry.pieceTypes = lists[i % 3];
        level->newGridData.push_back(entry);
    }
    Gameboard& board = Build(level, levelIndex);
    h.StepSeconds(1.0);
    ASSERT_EQ(board.State(), State::IDLE);

    engine::SubtractiveRandom replay(levelIndex);
    const std::vector<TileTypeRef> colours{k.red, k.green, k.blue};
    EXPECT_EQ(level->selectedTileTypes, colours);
    std::vector<TileTypeRef> goalColours;
    std::set<TileTypeRef> used;
    for (int goal = 0; goal < 2; ++goal) {
        TileTypeRef c;
        do
            c = colours[static_cast<std::size_t>(replay.Next(0, 3))];
        while (used.count(c));
        used.insert(c);
        goalColours.push_back(c);
    }
    ASSERT_EQ(level->CollectGoals().size(), 3u);
    EXPECT_EQ(level->CollectGoals()[0].tileType, goalColours[0]);
    EXPECT_EQ(level->CollectGoals()[1].tileType, nullptr);
    EXPECT_EQ(level->CollectGoals()[2].tileType, goalColours[1]);
    for (int cell = 0; cell < width * height; ++cell) {
        replay.Next(1, 101);
        replay.Next(0, 3);
    }
    for (int i = 0; i < width * height; ++i) {
        SCOPED_TRACE(i);
        const int roll = replay.Next(1, 100);
        const int count = roll <= 40 ? 2 : roll <= 70 ? 4 : 5;
        const auto& list = lists[i % 3];
        std::vector<TileTypeRef> expected;
        const auto split = StackSplit::TilesPerType(count, static_cast<int>(list.size()));
        for (std::size_t t = 0; t < list.size(); ++t)
            expected.insert(expected.end(), split[t], list[t]);
        const GridNode& node = *board.NodeAt(i % width, i / width);
        EXPECT_EQ(KindsOf(node), expected);
        // Every tile but the top shows the stacked look.
        for (int t = 0; t + 1 < node.TileCount(); ++t)
            EXPECT_TRUE(node.Tiles()[t]->visual->GetBool("Stack"));
        EXPECT_FALSE(node.GetTopTile()->visual->GetBool("Stack"));
    }
    EXPECT_EQ(level->random->Next(), replay.Next());
}

class Gravity : public Board {
protected:
    // A one-column board with no start layout; cells are set by hand.
    Gameboard& Column(int height) {
        Gameboard& board = Build(Level(1, height));
        // A call over no rows points the gravity at this board for the path look-ups below.
        (void)board.Gravity()->ApplyGravity(1, 0, board.GridNodes(), false);
        return board;
    }
    TileBase& Put(Gameboard& board, int z, TileBase* tile) {
        board.NodeAt(0, z)->AddTile(*tile);
        return *tile;
    }
    void Drop(Gameboard& board, int rows, bool onLevelStart) {
        auto task = board.Gravity()->ApplyGravity(1, rows, board.GridNodes(), onLevelStart);
        h.StepSeconds(0.6);
        EXPECT_TRUE(task.IsCompleted());
    }
};

TEST_F(Gravity, StacksFallToTheLowestFreeCellTheyReach) {
    Gameboard& b = Column(4);
    Put(b, 2, pool.GetPiece(k.red));
    std::vector<glm::vec3> path;
    EXPECT_EQ(b.Gravity()->GetPath(0, 2, path), b.NodeAt(0, 0));
    EXPECT_EQ(path.size(), 2u);
    Put(b, 3, pool.GetPiece(k.green));
    Drop(b, 4, false);
    EXPECT_EQ(b.NodeAt(0, 0)->GetTopTileType(), k.red);
    EXPECT_EQ(b.NodeAt(0, 1)->GetTopTileType(), k.green); // the upper stack lands on the lower one
    EXPECT_EQ(b.NodeAt(0, 2)->NodeState(), NodeState::EMPTY);
    // The tiles stand at their stack height in their new cell, straight over it once the fall is over.
    TileBase& green = *b.NodeAt(0, 1)->GetTopTile();
    EXPECT_NEAR(green.GetTransform().Position().z, b.NodeAt(0, 1)->GetTransform().Position().z, 1e-4);
}

TEST_F(Gravity, HolesAreCrossedButNeverLandedOn) {
    {
        Gameboard& b = Column(4);
        b.NodeAt(0, 1)->SwitchNodeState(NodeState::HOLE);
        Put(b, 2, pool.GetPiece(k.red));
        std::vector<glm::vec3> path;
        EXPECT_EQ(b.Gravity()->GetPath(0, 2, path), b.NodeAt(0, 0));
        EXPECT_EQ(path.size(), 2u);
        engine::Destroy(b.GetGameObject());
        h.Step();
    }
    Gameboard& b = Column(3);
    b.NodeAt(0, 0)->SwitchNodeState(NodeState::HOLE);
    Put(b, 1, pool.GetPiece(k.red));
    Drop(b, 3, false);
    EXPECT_EQ(b.NodeAt(0, 1)->GetTopTileType(), k.red);
}

TEST_F(Gravity, BusyStacksStay) {
    Gameboard& b = Column(4);
    Put(b, 1, pool.GetPiece(k.red));
    b.NodeAt(0, 1)->SetIsBusy(true);
    Put(b, 2, pool.GetPiece(k.green));
    Drop(b, 4, false);
    EXPECT_EQ(b.NodeAt(0, 1)->GetTopTileType(), k.red);
    EXPECT_EQ(b.NodeAt(0, 2)->GetTopTileType(), k.green);
}

// A hole-like blocker stays put outside the refill passes and falls with them.
TEST_F(Gravity, HoleLikeBlockersFallOnlyInRefillPasses) {
    Gameboard& c = Column(4);
    auto& ghost = dynamic_cast<Blocker&>(Put(c, 2, pool.GetBlocker(k.rock)));
    ghost.actAsHole = true;
    Drop(c, 4, false);
    EXPECT_EQ(c.NodeAt(0, 2)->GetTopTile(), &ghost);
    Drop(c, 4, true);
    EXPECT_EQ(c.NodeAt(0, 0)->GetTopTile(), &ghost);
}

// One column, bottom row first: '.' empty, 'H' hole, 'R' a red stack, 'b' a busy red stack, 'X' a solid
// blocker, 'G' a blocker that acts as a hole.
TEST_F(Gravity, OneColumnTable) {
    struct Case {
        std::string before;
        bool onLevelStart;
        std::string after;
    };
    const Case cases[] = {
        {"..R.", false, "R..."}, // lands in the lowest free cell
        {".HR.", false, "RH.."}, // crosses a hole
        {"H.R.", false, "HR.."}, // a hole in row 0 is never passed
        {"RH.R", false, "RHR."}, // a hole above a filled cell: lands before it
        {"R.HR", false, "RRH."}, // free cell below a hole
        {"..X.", false, "X..."}, // a solid blocker falls in every call
        {".GR.", false, "RG.."}, // a hole-like blocker is passed ...
        {"..G.", false, "..G."}, // ... and stays put outside the refill passes
        {"..G.", true, "G..."},
        {".bR.", false, ".bR."}, // a busy stack neither falls nor lets the one above through
        {"RR..", false, "RR.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + (c.onLevelStart ? " at level start" : ""));
        Gameboard& b = Column(4);
        for (int z = 0; z < 4; ++z) {
            switch (c.before[static_cast<size_t>(z)]) {
            case 'H':
                b.NodeAt(0, z)->SwitchNodeState(NodeState::HOLE);
                break;
            case 'R':
                Put(b, z, pool.GetPiece(k.red));
                break;
            case 'b':
                Put(b, z, pool.GetPiece(k.red));
                b.NodeAt(0, z)->SetIsBusy(true);
                break;
            case 'X':
                Put(b, z, pool.GetBlocker(k.rock));
                break;
            case 'G':
                dynamic_cast<Blocker&>(Put(b, z, pool.GetBlocker(k.rock))).actAsHole = true;
                break;
            default:
                break;
            }
        }
        Drop(b, 4, c.onLevelStart);
        std::string after;
        for (int z = 0; z < 4; ++z) {
            const GridNode& node = *b.NodeAt(0, z);
            const auto* blocker = dynamic_cast<const Blocker*>(node.GetTopTile());
            after += node.NodeState() == NodeState::HOLE ? 'H'
                     : node.TileCount() == 0             ? '.'
                     : blocker                           ? (blocker->ActAsHole() ? 'G' : 'X')
                     : node.IsBusy()                     ? 'b'
                                                         : 'R';
        }
        EXPECT_EQ(after, c.after);
        engine::Destroy(b.GetGameObject());
        h.Step();
    }
}

} // namespace
} // namespace Zanto::Vantor
