#include "game/board/gameplay/Gameboard.h"

#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/GridNode.h"
#include "game/level/goal/CollectGoal.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/goal/TotalCollectGoal.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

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
    std::shared_ptr<LevelDataSO> Level(std::vector<Stack> lists, int energy = 4) {
        auto level = std::make_shared<LevelDataSO>();
        level->width = 5;
        level->height = 2;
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

TEST_F(SwapMove, RunningOutOfEnergyWithGoalsLeftCompletesTheBoard) {
    const Stack g{k.green}, b{k.blue}, r{k.red};
    Gameboard& board = Build(Level({g, r, b, g, r, b, g, r, b, g}, 1));
    Swap(board, {1, 0}, {2, 0});
    EXPECT_EQ(board.m_remainingEnergy, 0);
    EXPECT_EQ(board.State(), State::COMPLETE);
    EXPECT_TRUE(h.Logs().Contains("Out of energy"));
}

} // namespace
} // namespace Zanto::Vantor
