#include "game/board/gameplay/Gameboard.h"

#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/GridNode.h"
#include "game/level/goal/CollectGoal.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/goal/TotalCollectGoal.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

#include <array>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;
using State = Gameboard::BoardState;
using Stack = std::vector<TileTypeRef>;

// A 5 x 2 board. Dragging the stack at (1, 0) right puts it on (2, 0), whose four red neighbours then pour
// their reds onto it: five reds blast, and the yellows the four cells showed under their reds cascade onto
// it and blast too. The stack that was on (2, 0) goes to (1, 0) and merges with nothing.
class SwapMove : public ::testing::Test {
protected:
    std::shared_ptr<LevelDataSO> Level(std::vector<Stack> lists, int energy = 4, int height = 2) {
        auto level = std::make_shared<LevelDataSO>();
        level->width = 5;
        level->height = height;
        level->maxColorCount = 4;
        level->energyStartCount = energy;
        level->spawnStacks = {{2, 100}};
        level->goalList = {{GoalType::Any, 100}};
        for (std::size_t i = 0; i < lists.size(); ++i) {
            NewGridNodeData entry;
            entry.gridCoordinates = {static_cast<int>(i) % 5, static_cast<int>(i) / 5};
            entry.pieceTypes = lists[i];
            level->newGridData.push_back(entry);
        }
        return level;
    }

    std::vector<Stack> MainLayout() const {
        const Stack yr{k.yellow, k.red}, g{k.green}, b{k.blue};
        return {g, yr, b, yr, yr, /* row 1 */ g, yr, yr, g, g};
    }

    Gameboard& Build(const std::shared_ptr<LevelDataSO>& level, std::vector<TileTypeGoal> goalRows = {}) {
        level->SelectPieceTypeAndGoals(0, *settings);
        if (!goalRows.empty()) level->collectGoals = std::move(goalRows);
        goals.InitializeManager(level);
        Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
        board.useTavroGen = true;
        board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
        board.onMoveCompleteEvent.Subscribe([this] { ++moveCompletes; });
        goals.OnGoalCompleteEvent.Subscribe([this](const TileTypeRef& kind) { completed.push_back(kind); });
        EXPECT_TRUE(h.StepUntil([&] { return board.State() == State::IDLE; }, 5.0));
        // Refill off: spawned stacks from here on hold no tiles.
        level->spawnStacks = {{0, 100}};
        return board;
    }

    void Swap(Gameboard& board, glm::ivec2 from, glm::ivec2 to) {
        auto selection = std::make_shared<std::vector<engine::Ref<GridNode>>>();
        selection->emplace_back(board.NodeAt(from.x, from.y));
        selection->emplace_back(board.NodeAt(to.x, to.y));
        board.PerformSwapAction(selection, false);
        EXPECT_TRUE(h.StepUntil([&] { return moveCompletes > 0; }, 20.0));
        EXPECT_TRUE(selection->empty());
    }

    static Stack KindsOf(const GridNode& node) {
        Stack kinds;
        for (const auto& t : node.Tiles())
            kinds.push_back(t->TileType());
        return kinds;
    }
    int TotalCollected() const {
        for (const auto& goal : goals.Goals())
            if (auto* total = dynamic_cast<const TotalCollectGoal*>(goal.get())) return total->CollectedAmount();
        return -1;
    }

    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
    GoalManager& goals = engine::GameObject::Create("Goals").AddComponent<GoalManager>();
    testkit::Recorder recorder;
    int moveCompletes = 0;
    std::vector<TileTypeRef> completed;
};

TEST_F(SwapMove, TheDraggedStackMergesItsGroupBlastsThenCascadesTheColourUnderneath) {
    auto level = Level(MainLayout());
    Gameboard& board = Build(level, {{nullptr, 100}, {k.red, 5}, {k.yellow, 5}});
    Swap(board, {1, 0}, {2, 0});

    EXPECT_EQ(board.m_remainingEnergy, 5); // 4 - 1 for the swap + 1 normal blast + 1 cascade blast
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(board.State(), State::IDLE);
    EXPECT_EQ(TotalCollected(), 10);
    // The reds and yellows are gone; the greens of row 1 fell into the cells the cascade emptied.
    const Stack gg{k.green, k.green}, none{};
    const std::vector<Stack> expected{gg, {k.blue, k.blue}, none, gg, gg, /* row 1 */ gg, none, none, none, none};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(KindsOf(*board.NodeAt(i % 5, i / 5)), expected[static_cast<size_t>(i)]) << i % 5 << "," << i / 5;
    // The popup and flying energy of each blast come as its run is gone, before its particles.
    EXPECT_EQ(recorder.effects,
              (std::vector<std::string>{"NormalBlastFeedback", "EnergyUIProjectile", "CommonBlast",
                                        "CascadeFeedback", "EnergyUIProjectile", "CommonBlast"}));
    // Every red reached the goals before any yellow.
    EXPECT_EQ(completed, (std::vector<TileTypeRef>{k.red, k.yellow}));
}

TEST_F(SwapMove, BlastGainsTellTheBlastKindsApart) {
    settings->energyEarnOnBlast = 2;
    settings->energyIncrementEachStreak = 3;
    settings->megaStackEarning = 7;
    settings->maxEnergyAllowed = 20;
    Gameboard& board = Build(Level(MainLayout()));
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(board.m_remainingEnergy, 8); // 4 - 1 + 2 (normal) + 3 (cascade)
}

TEST_F(SwapMove, ASwapWithoutAMergeSpendsEnergyAndKeepsTheStacksSwapped) {
    const Stack g{k.green}, b{k.blue}, r{k.red};
    Gameboard& board = Build(Level({g, r, b, g, r, b, g, r, b, g}));
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(board.m_remainingEnergy, 3);
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(board.State(), State::IDLE);
    EXPECT_EQ(KindsOf(*board.NodeAt(1, 0)), (Stack{k.blue, k.blue}));
    EXPECT_EQ(KindsOf(*board.NodeAt(2, 0)), (Stack{k.red, k.red}));
}

TEST_F(SwapMove, InfiniteEnergyPaysNothingButStillGains) {
    auto level = Level(MainLayout());
    level->isEnergyInfinite = true;
    Gameboard& board = Build(level);
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(board.m_remainingEnergy, 6);
}

TEST_F(SwapMove, TheEndOfAMoveClampsEnergyAndEndsTheLevelWhenNoGoalIsLeft) {
    settings->maxEnergyAllowed = 4;
    auto level = Level(MainLayout(), 4);
    level->goalList = {{GoalType::Any, 10}};
    Gameboard& board = Build(level);
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(board.m_remainingEnergy, 4);
    EXPECT_EQ(board.State(), State::COMPLETE);
    EXPECT_EQ(moveCompletes, 1);
}

TEST_F(SwapMove, RunningOutOfEnergyWithGoalsLeftCompletesTheBoardAndAsksForTheReviveOnceBeforeTheEvent) {
    const Stack g{k.green}, b{k.blue}, r{k.red};
    Gameboard& board = Build(Level({g, r, b, g, r, b, g, r, b, g}, 1));
    int reviveRequestsAtEvent = -1;
    State stateAtEvent = State::IDLE;
    board.onMoveCompleteEvent.Subscribe([&] {
        reviveRequestsAtEvent = h.Logs().Count("Out of energy");
        stateAtEvent = board.State();
    });
    Swap(board, {1, 0}, {2, 0});
    h.StepSeconds(2.0);
    EXPECT_EQ(board.m_remainingEnergy, 0);
    EXPECT_EQ(board.State(), State::COMPLETE);
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(reviveRequestsAtEvent, 1);
    EXPECT_EQ(stateAtEvent, State::COMPLETE);
    EXPECT_EQ(h.Logs().Count("Out of energy"), 1);
    EXPECT_FALSE(h.Logs().Contains("TIME SINCE START IS"));
}

TEST_F(SwapMove, AMoveEndingOnACompleteBoardRaisesNothing) {
    Gameboard& board = Build(Level(MainLayout()));
    board.SwitchBoardState(State::COMPLETE);
    auto selection = std::make_shared<std::vector<engine::Ref<GridNode>>>();
    selection->emplace_back(board.NodeAt(1, 0));
    selection->emplace_back(board.NodeAt(2, 0));
    board.PerformSwapAction(selection, false);
    h.StepSeconds(10.0);
    EXPECT_EQ(moveCompletes, 0);
    EXPECT_EQ(board.State(), State::COMPLETE);
    EXPECT_FALSE(h.Logs().Contains("TIME SINCE START IS"));
    EXPECT_FALSE(h.Logs().Contains("Out of energy"));
}

// Both swapped cells show red: B's group (A among it) pours onto B, only B blasts, and A keeps what was
// under its red.
TEST_F(SwapMove, ASameColourSwapMergesAndBlastsOnlyB) {
    const Stack r{k.red}, br{k.blue, k.red}, gr{k.green, k.red}, y{k.yellow}, b{k.blue}, g{k.green};
    Gameboard& board = Build(Level({r, br, gr, r, y, /* row 1 */ b, r, y, g, b}));
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(board.m_remainingEnergy, 4); // 4 - 1 + 1 normal blast
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(board.State(), State::IDLE);
    EXPECT_EQ(TotalCollected(), 8); // B's red, A's red and the two reds of each of the other three cells
    EXPECT_EQ(KindsOf(*board.NodeAt(1, 0)), (Stack{k.green}));
    EXPECT_EQ(KindsOf(*board.NodeAt(2, 0)), (Stack{k.blue}));
    EXPECT_EQ(recorder.effects,
              (std::vector<std::string>{"NormalBlastFeedback", "EnergyUIProjectile", "CommonBlast"}));
}

TEST_F(SwapMove, AMegaMergeGivesTheBigStackGainInsteadOfTheNormalOne) {
    settings->megaStackCount = 5;
    settings->energyEarnOnBlast = 2;
    settings->energyIncrementEachStreak = 3;
    settings->megaStackEarning = 7;
    settings->maxEnergyAllowed = 20;
    Gameboard& board = Build(Level(MainLayout()));
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(board.m_remainingEnergy, 13); // 4 - 1 + 7 (mega) + 3 (cascade), no normal gain
    EXPECT_EQ(board.NodeAt(2, 0)->NeighbourConsumed(), 0);
    // The popup and flying energy of the mega blast come before its run is removed.
    ASSERT_GE(recorder.effects.size(), 3u);
    EXPECT_EQ(recorder.effects[0], "BigStackFeedback");
    EXPECT_EQ(recorder.effects[1], "EnergyUIProjectile");
    EXPECT_EQ(std::count(recorder.effects.begin(), recorder.effects.end(), "NormalBlastFeedback"), 0);
    EXPECT_EQ(std::count(recorder.effects.begin(), recorder.effects.end(), "CascadeFeedback"), 1);
    EXPECT_EQ(moveCompletes, 1);
}

// A rock at (1, 1) touches B (2, 0), A (1, 0), B's red group and A's blue group: both merges would mark it,
// but it takes one hit in the move.
TEST_F(SwapMove, ABlockerNextToBothGroupsIsHitOnce) {
    const Stack r{k.red}, b{k.blue}, g{k.green}, y{k.yellow}, x{k.rock};
    Gameboard& board =
        Build(Level({b, r, b, r, r, /* row 1 */ b, x, r, r, g, /* row 2 */ b, b, y, g, y}, 4, 3));
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(board.m_remainingEnergy, 5); // 4 - 1 + 1 normal + 1 combo
    h.StepSeconds(3.0);                    // any projectile still flying lands
    Blocker* rock = nullptr;
    for (int x0 = 0; x0 < 5; ++x0)
        for (int z = 0; z < 3; ++z)
            for (const auto& tile : board.NodeAt(x0, z)->Tiles())
                if (auto* blocker = dynamic_cast<Blocker*>(tile.Get())) rock = blocker;
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->currentHealth, 1);
}

// A rock at (2, 2) touches (2, 1), which gives its red to B's merge and then its yellow to B's cascade:
// the cascade marks the rock afresh after the first blast has hit it, so it takes both hits.
TEST_F(SwapMove, ABlockerNextToAMergeAndItsCascadeIsHitByBoth) {
    std::vector<Stack> layout = MainLayout();
    const Stack b{k.blue}, x{k.rock};
    for (const Stack& row2 : {b, b, x, b, b})
        layout.push_back(row2);
    Gameboard& board = Build(Level(layout, 4, 3));
    auto* rock = dynamic_cast<Blocker*>(board.NodeAt(2, 2)->GetTopTile());
    ASSERT_NE(rock, nullptr);
    ASSERT_EQ(rock->currentHealth, 2);
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(board.m_remainingEnergy, 5); // 4 - 1 + 1 normal + 1 cascade
    h.StepSeconds(3.0);
    EXPECT_TRUE(rock->InPool());
    EXPECT_TRUE(board.BlockersToDamage().empty());
}

// When the move-complete event is raised the move is over: no cell is busy, and nothing on the board,
// the energy or the goals changes afterwards.
TEST_F(SwapMove, NothingOfTheMoveIsStillRunningWhenItsEventIsRaised) {
    Gameboard& board = Build(Level(MainLayout()));
    std::vector<Stack> atEvent;
    int energyAtEvent = 0, collectedAtEvent = 0;
    bool anyBusy = false;
    board.onMoveCompleteEvent.Subscribe([&] {
        for (int i = 0; i < 10; ++i) {
            const GridNode& node = *board.NodeAt(i % 5, i / 5);
            atEvent.push_back(KindsOf(node));
            anyBusy = anyBusy || node.IsBusy();
        }
        energyAtEvent = board.m_remainingEnergy;
        collectedAtEvent = TotalCollected();
    });
    Swap(board, {1, 0}, {2, 0});
    EXPECT_FALSE(anyBusy);
    h.StepSeconds(5.0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(KindsOf(*board.NodeAt(i % 5, i / 5)), atEvent[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(board.m_remainingEnergy, energyAtEvent);
    EXPECT_EQ(TotalCollected(), collectedAtEvent);
}

// The level goes away at every stage of a move: the rest of the move ends quietly (the sanitiser build
// catches any step that still touches a destroyed cell, tile or board, and any frame left behind).
TEST_F(SwapMove, UnloadingTheBoardMidMoveEndsTheMoveQuietly) {
    for (double cut : {0.0, 0.05, 0.3, 0.6, 0.9, 1.3, 1.8}) {
        SCOPED_TRACE(cut);
        moveCompletes = 0;
        Gameboard& board = Build(Level(MainLayout()));
        auto selection = std::make_shared<std::vector<engine::Ref<GridNode>>>();
        selection->emplace_back(board.NodeAt(1, 0));
        selection->emplace_back(board.NodeAt(2, 0));
        board.PerformSwapAction(selection, false);
        h.StepSeconds(cut);
        engine::Destroy(board.GetGameObject());
        h.StepSeconds(6.0);
        EXPECT_EQ(moveCompletes, 0);
    }
}

} // namespace
} // namespace Zanto::Vantor
