/*
 * Checks the counting rules of the goal manager with no screen assigned to it. Rows go in through
 * Start and tiles through UpdateProgress, and the results are read from GoalsRemaining,
 * SpecificGoalType and the completion event. A row with a null kind is the total goal, so one tile
 * can move two goals at once.
 */
#include "game/level/goal/GoalManager.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using Zanto::Vantor::GoalManager;
using Zanto::Vantor::LevelDataSO;
using Zanto::Vantor::TileTypeRef;
using Zanto::Vantor::TileTypeSO;

namespace {

TileTypeRef Kind(const char* name) {
    auto kind = std::make_shared<TileTypeSO>();
    kind->typeName = name;
    return kind;
}

struct GoalFixture : ::testing::Test {
    engine::testing::Harness harness;
    TileTypeRef red = Kind("Red"), blue = Kind("Blue"), rock = Kind("Rock");
    std::shared_ptr<LevelDataSO> level = std::make_shared<LevelDataSO>();
    GoalManager* goals = nullptr;

    void SetUp() override { goals = &engine::GameObject::Create("Goals").AddComponent<GoalManager>(); }
    // Must run before UpdateProgress, as it gives the manager its rows.
    void Start(std::vector<Zanto::Vantor::TileTypeGoal> rows) {
        level->collectGoals = std::move(rows);
        goals->InitializeManager(level);
    }
};

TEST_F(GoalFixture, ATileCountsForTheTotalGoalAndForItsOwnKind) {
    Start({{nullptr, 3}, {red, 2}});
    EXPECT_EQ(goals->GoalsRemaining(), 2);

    goals->UpdateProgress(red);  // total 1, red 1
    goals->UpdateProgress(rock); // total 2: a blocker counts toward the total only
    EXPECT_EQ(goals->GoalsRemaining(), 2);
    goals->UpdateProgress(red); // total 3 and red 2: both complete on the same tile
    EXPECT_EQ(goals->GoalsRemaining(), 0);
    // Holds just the typed goals still open, so it is empty once red is done.
    EXPECT_TRUE(goals->SpecificGoalType().empty());
}

TEST_F(GoalFixture, CompletingATypedGoalRaisesItsKindOnceAndLeavesTheOpenKinds) {
    Start({{red, 1}, {blue, 2}});
    std::vector<TileTypeRef> completed;
    // Subscribed after Start, so the list records completions caused by tiles and not by set-up.
    goals->OnGoalCompleteEvent.Subscribe([&](const TileTypeRef& kind) { completed.push_back(kind); });

    goals->UpdateProgress(blue);
    goals->UpdateProgress(red);
    goals->UpdateProgress(red); // red is done already: nothing more
    EXPECT_EQ(completed, std::vector<TileTypeRef>{red});
    // Blue stands at 1 of 2 here, so it is still open while red has left the list.
    EXPECT_EQ(goals->SpecificGoalType(), std::vector<TileTypeRef>{blue});
    goals->UpdateProgress(blue);
    EXPECT_EQ(completed, (std::vector<TileTypeRef>{red, blue}));
    EXPECT_EQ(goals->GoalsRemaining(), 0);
}

TEST_F(GoalFixture, ALevelWithoutGoalRowsHasNoneRemaining) {
    Start({});
    EXPECT_EQ(goals->GoalsRemaining(), 0);
}

} // namespace
