/*
 * Checks how a level turns its settings into concrete colours, goals and random draws, and how
 * tuning data is looked up by kind. SelectPieceTypeAndGoals comes first: from a level index used
 * as seed and the tuning asset it fills the selected colours, the goal and non-goal colour lists
 * and the collected goals. The later draws read those lists and advance the level's one random
 * sequence, so the order of calls decides their results. Tests that need a certain roll replace
 * that sequence with a known seed, or fill the lists by hand. Completed goals reach the level
 * through the GoalManager's event and move colours from one list to the other.
 */
#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/leveldata/GameplaySettingSO.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Assets.h"
#include "engine/testing/Harness.h"
#include "game/level/goal/GoalManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Zanto::Vantor::AmountChancePair;
using Zanto::Vantor::GameplaySettingSO;
using Zanto::Vantor::GoalInfo;
using Zanto::Vantor::GoalManager;
using Zanto::Vantor::GoalType;
using Zanto::Vantor::HelperInfo;
using Zanto::Vantor::HelperType;
using Zanto::Vantor::LevelDataSO;
using Zanto::Vantor::TileTemplate;
using Zanto::Vantor::TileTypeRef;
using Zanto::Vantor::TileTypeSO;

namespace {

// Makes a new object on each call. Kinds are compared by object and not by name, so tests must
// reuse the references kept in Tuning; a second Kind("C0") would not equal the first.
TileTypeRef Kind(const std::string& name, bool blocker = false) {
    auto kind = std::make_shared<TileTypeSO>();
    kind->typeName = name;
    kind->isBlocker = blocker;
    return kind;
}

// Five colours C0..C4, a rock and an ice blocker.
struct Tuning {
    GameplaySettingSO settings;
    std::vector<TileTypeRef> colours;
    // Member initialisers run before the constructor body, so rock and ice exist by the time they
    // are put into the blockers below.
    TileTypeRef rock = Kind("Rock", true);
    TileTypeRef ice = Kind("Ice", true);

    Tuning() {
        for (int i = 0; i < 5; ++i) {
            // The same object goes into both lists at the same position, so colours[i] is the kind
            // of pieces[i].
            colours.push_back(Kind(fmt::format("C{}", i)));
            settings.pieces.push_back(TileTemplate{"PieceTile", colours.back()});
        }
        // Rock first, then ice, the order by which goals find their blocker. Ice is given a health
        // of 2 so that a lookup can be told apart by its result. No hole piece is set, which the
        // last lookup test uses.
        settings.blockers = {TileTemplate{"BlockerTile", rock}, TileTemplate{"IceBlockerTile", ice, 2}};
    }
};

std::vector<std::string> Names(const std::vector<TileTypeRef>& kinds) {
    std::vector<std::string> names;
    // An Any goal has no kind, so null is written as "(any)" instead of being dereferenced.
    for (const TileTypeRef& kind : kinds)
        names.push_back(kind ? kind->typeName : "(any)");
    return names;
}

// Keeps the order of the collected goals, which follows the rows of goalList. Tests that do not
// care about the order sort the result.
std::vector<std::string> GoalNames(const LevelDataSO& level) {
    std::vector<TileTypeRef> kinds;
    for (const auto& goal : level.CollectGoals())
        kinds.push_back(goal.tileType);
    return Names(kinds);
}

// The default amount serves tests where the number plays no part.
GoalInfo Goal(GoalType type, int amount = 10) {
    return {type, amount};
}

class LevelData : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Members are destroyed in reverse order, so the level goes first, while the tuning data and
    // the harness still exist. That matters because a level gives up its event listener when it is
    // destroyed.
    Tuning tuning;
    LevelDataSO level;
};

} // namespace

TEST_F(LevelData, TheLevelTakesTheFirstColoursInOrderAndConvertsEveryKindOfGoal) {
    level.maxColorCount = 3;
    // Four goals fit a level of three colours, because only the Specific one needs a colour of its
    // own.
    level.goalList = {Goal(GoalType::Any, 30), Goal(GoalType::Specific, 12), Goal(GoalType::RockBlocker, 4),
                      Goal(GoalType::IceBlocker, 2)};
    level.SelectPieceTypeAndGoals(4, tuning.settings);

    EXPECT_EQ(Names(level.selectedTileTypes), (std::vector<std::string>{"C0", "C1", "C2"}));
    ASSERT_EQ(level.CollectGoals().size(), 4u);
    EXPECT_EQ(level.CollectGoals()[0].tileType, nullptr);
    EXPECT_EQ(level.CollectGoals()[0].amount, 30);
    EXPECT_EQ(level.CollectGoals()[1].amount, 12);
    EXPECT_EQ(level.CollectGoals()[2].tileType, tuning.rock);
    EXPECT_EQ(level.CollectGoals()[3].tileType, tuning.ice);
    EXPECT_EQ(level.specificGoalCount, 1);
    ASSERT_EQ(level.goalSpecificTileTypes.size(), 1u);
    // Which colour the typed goal gets depends on the seed, so the test checks that the goal and
    // the list agree instead of naming a colour.
    EXPECT_EQ(level.CollectGoals()[1].tileType, level.goalSpecificTileTypes[0]);
    // One of the three selected colours is taken by the typed goal, which leaves 3 - 1 = 2.
    EXPECT_EQ(level.goalExcludedTileTypes.size(), 2u);
}

TEST_F(LevelData, TypedGoalsNeverShareAColourAndAsManyGoalsAsColoursUseThemAll) {
    level.maxColorCount = 3;
    level.goalList = {Goal(GoalType::Specific), Goal(GoalType::Specific), Goal(GoalType::Specific)};
    // Tries many seeds because the rule must hold for whatever the draw gives. The names are
    // sorted, as the seed also decides which goal gets which colour.
    for (int seed = 0; seed < 50; ++seed) {
        level.SelectPieceTypeAndGoals(seed, tuning.settings);
        auto goals = GoalNames(level);
        std::sort(goals.begin(), goals.end());
        EXPECT_EQ(goals, (std::vector<std::string>{"C0", "C1", "C2"})) << "seed " << seed;
        EXPECT_TRUE(level.goalExcludedTileTypes.empty()) << "seed " << seed;
        EXPECT_EQ(level.specificGoalCount, 3);
    }
}

TEST_F(LevelData, GoalsBeyondTheColoursAreRefusedAndLeaveDefinedEmptyGoals) {
    level.maxColorCount = 3;
    level.goalList = {Goal(GoalType::Specific)};
    level.SelectPieceTypeAndGoals(1, tuning.settings);
    // Makes sure there is a goal to begin with, so that the empty list after the refusal below
    // proves old goals are cleared and not just never made.
    ASSERT_EQ(level.CollectGoals().size(), 1u);

    // Three goal rows but two colours: only the typed rows need colours of their own.
    level.maxColorCount = 2;
    level.goalList = {Goal(GoalType::Specific), Goal(GoalType::Any), Goal(GoalType::RockBlocker)};
    level.SelectPieceTypeAndGoals(1, tuning.settings);
    EXPECT_EQ(level.CollectGoals().size(), 3u);
    // This has to be checked before the refused selection, since the harness keeps its log and the
    // message would be found from then on.
    EXPECT_FALSE(h.Logs().Contains("Goals are out of capacity"));

    level.goalList = {Goal(GoalType::Specific), Goal(GoalType::Specific), Goal(GoalType::Specific)};
    level.SelectPieceTypeAndGoals(1, tuning.settings);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Goals are out of capacity"));
    EXPECT_TRUE(level.CollectGoals().empty());
    EXPECT_TRUE(level.goalSpecificTileTypes.empty());
    // A refusal still leaves a playable state: both selected colours count as non-goal colours, so
    // later draws have something to choose from.
    EXPECT_EQ(Names(level.goalExcludedTileTypes), (std::vector<std::string>{"C0", "C1"}));
    EXPECT_EQ(level.specificGoalCount, 0);
    EXPECT_EQ(Names(level.selectedTileTypes), (std::vector<std::string>{"C0", "C1"}));
}

TEST_F(LevelData, CountTablesReturnTheFirstRowWhoseRunningShareReachesTheRoll) {
    // Seeds whose first draw from [1, 100) is the roll named (the generator itself is pinned elsewhere).
    struct Case {
        int seed;
        int roll;
        std::vector<AmountChancePair> table;
        int expected;
    };
    // Shares add up row by row. With halves the running totals are 50 and 100, so a roll of 50
    // stops at the first row and gives 3, while 51 goes on to the second and gives 4. With forty,
    // a roll of 40 gives 6 and 41 is past the last row, which gives 1.
    const std::vector<AmountChancePair> halves = {{3, 50}, {4, 50}};
    const std::vector<AmountChancePair> forty = {{6, 40}};
    const std::vector<Case> cases = {
        {146, 1, halves, 3}, {57, 50, halves, 3}, {124, 51, halves, 4}, {12, 99, halves, 4},
        {30, 40, forty, 6},  {231, 41, forty, 1}, {12, 99, forty, 1},
    };
    for (const Case& c : cases) {
        // Confirms the seed's roll on a separate generator first, so a changed generator is
        // reported as such and not as a fault in the table.
        ASSERT_EQ(engine::SubtractiveRandom(c.seed).Next(1, 100), c.roll) << "seed " << c.seed;
        // Starts a new sequence for each row; otherwise the roll would depend on the rows before
        // it.
        level.random.emplace(c.seed);
        EXPECT_EQ(level.GetAmountChanceValue(c.table), c.expected) << "roll " << c.roll;
    }

    // An empty table gives 1 and leaves the sequence where it was.
    level.random.emplace(146);
    EXPECT_EQ(level.StackCount(), 1);
    EXPECT_EQ(level.ColorsPerStack(), 1);
    // The next number equals the very first one of a fresh generator with the same seed. Had
    // either call above drawn a number, the two would be out of step.
    EXPECT_EQ(level.random->Next(), engine::SubtractiveRandom(146).Next());
}

TEST_F(LevelData, TheGoalColourBiasPicksGoalColoursUpToItsChanceAndOthersAbove) {
    // The level shares this object, so changing the chance through preset further down takes
    // effect without assigning it again.
    auto preset = std::make_shared<Zanto::Vantor::DifficultyPresetSO>();
    preset->probabilitySpawnGoalColors = 70;
    level.difficultyPreset = preset;
    level.selectedTileTypes = {tuning.colours[0], tuning.colours[1], tuning.colours[2], tuning.colours[3]};
    level.goalSpecificTileTypes = {tuning.colours[1], tuning.colours[3]};
    level.goalExcludedTileTypes = {tuning.colours[0], tuning.colours[2]};

    // Seed 21 rolls 70 then index 1 of two (3 of four); seed 155 rolls 71 then index 0.
    ASSERT_EQ(engine::SubtractiveRandom(21).Next(1, 101), 70);
    ASSERT_EQ(engine::SubtractiveRandom(155).Next(1, 101), 71);
    // Rolls run from 1 to 100 and the chance counts as met when the roll is at most the chance. At
    // 70, a roll of 70 takes the goal list, whose index 1 is colour 3; a roll of 71 takes the
    // other list, whose index 0 is colour 0.
    level.random.emplace(21);
    EXPECT_EQ(level.GetRandomTileType(false), tuning.colours[3]);
    level.random.emplace(155);
    EXPECT_EQ(level.GetRandomTileType(false), tuning.colours[0]);

    // With one list empty the other serves whatever the roll; with no bias every colour can come.
    level.goalSpecificTileTypes.clear();
    level.random.emplace(21);
    EXPECT_EQ(level.GetRandomTileType(false), tuning.colours[2]);
    // A chance of 0 is below the lowest roll, and the draw is then made from all four selected
    // colours, where this seed gives index 3.
    preset->probabilitySpawnGoalColors = 0;
    level.random.emplace(21);
    EXPECT_EQ(level.GetRandomTileType(false), tuning.colours[3]);

    // A level without a preset reads as no bias, and the roll is still drawn.
    level.difficultyPreset = nullptr;
    level.random.emplace(21);
    const TileTypeRef drawn = level.GetRandomTileType(false);
    engine::SubtractiveRandom replay(21);
    // Throws away the number that the level spent on its roll. If the level skipped that roll when
    // no preset is set, its later choices would all shift by one draw.
    replay.Next(1, 101);
    EXPECT_EQ(drawn, level.selectedTileTypes[static_cast<std::size_t>(replay.Next(0, 4))]);
}

TEST_F(LevelData, ACompletedGoalColourStopsBeingFavouredAndTheLastOneEndsTheSubscription) {
    auto& holder = engine::GameObject::Create("Goals");
    // The manager has to exist before the goals are selected, since the selection is where the
    // level starts listening. The tests above select goals without creating one.
    GoalManager& goals = holder.AddComponent<GoalManager>();
    ASSERT_EQ(GoalManager::Instance.Get(), &goals);

    level.maxColorCount = 4;
    level.goalList = {Goal(GoalType::Specific), Goal(GoalType::Specific)};
    level.SelectPieceTypeAndGoals(3, tuning.settings);
    ASSERT_EQ(goals.OnGoalCompleteEvent.ListenerCount(), 1);
    // Copies, not references into the list: completing a goal removes its entry, and a reference
    // would then point at something else or at nothing.
    const TileTypeRef first = level.goalSpecificTileTypes[0];
    const TileTypeRef second = level.goalSpecificTileTypes[1];

    // None, a colour that is no goal and the rock are ignored.
    goals.OnGoalCompleteEvent.Invoke(nullptr);
    goals.OnGoalCompleteEvent.Invoke(level.goalExcludedTileTypes[0]);
    goals.OnGoalCompleteEvent.Invoke(tuning.rock);
    EXPECT_EQ(level.goalSpecificTileTypes.size(), 2u);
    EXPECT_EQ(level.goalExcludedTileTypes.size(), 2u);

    // Completing a goal moves its colour to the end of the other list, so no colour is lost: the
    // lists go from 2 and 2 to 1 and 3. The listener stays while a goal colour remains.
    goals.OnGoalCompleteEvent.Invoke(first);
    EXPECT_EQ(level.goalSpecificTileTypes, std::vector<TileTypeRef>{second});
    EXPECT_EQ(level.goalExcludedTileTypes.back(), first);
    EXPECT_EQ(goals.OnGoalCompleteEvent.ListenerCount(), 1);

    goals.OnGoalCompleteEvent.Invoke(second);
    EXPECT_TRUE(level.goalSpecificTileTypes.empty());
    EXPECT_EQ(level.goalExcludedTileTypes.size(), 4u);
    // With no goal colour left there is nothing to listen for, and the listener is gone by the
    // time Invoke returns.
    EXPECT_EQ(goals.OnGoalCompleteEvent.ListenerCount(), 0);

    // After the last goal colour every colour comes from the others, whatever the bias.
    auto preset = std::make_shared<Zanto::Vantor::DifficultyPresetSO>();
    // At 100 all rolls favour the goal list, so the colours found below can only come from falling
    // back when that list is empty.
    preset->probabilitySpawnGoalColors = 100;
    level.difficultyPreset = preset;
    for (int i = 0; i < 20; ++i) {
        const TileTypeRef colour = level.GetRandomTileType(false);
        EXPECT_NE(std::find(level.goalExcludedTileTypes.begin(), level.goalExcludedTileTypes.end(), colour),
                  level.goalExcludedTileTypes.end());
    }
}

TEST_F(LevelData, StartingTheLevelAgainListensOnceAndALevelGoneListensNoMore) {
    auto& holder = engine::GameObject::Create("Goals");
    GoalManager& goals = holder.AddComponent<GoalManager>();
    level.maxColorCount = 2;
    level.goalList = {Goal(GoalType::Specific)};
    level.SelectPieceTypeAndGoals(0, tuning.settings);
    // The second selection has to replace the first listener. If it added another, one completed
    // goal would be handled twice.
    level.SelectPieceTypeAndGoals(0, tuning.settings);
    EXPECT_EQ(goals.OnGoalCompleteEvent.ListenerCount(), 1);
    {
        // Held in an inner scope so that it is destroyed at the closing brace. The count then
        // drops from 2 to 1, which shows that it removed its own listener and left that of the
        // first level.
        auto other = std::make_unique<LevelDataSO>();
        other->maxColorCount = 2;
        other->goalList = {Goal(GoalType::Specific)};
        other->SelectPieceTypeAndGoals(0, tuning.settings);
        EXPECT_EQ(goals.OnGoalCompleteEvent.ListenerCount(), 2);
    }
    EXPECT_EQ(goals.OnGoalCompleteEvent.ListenerCount(), 1);
}

TEST_F(LevelData, EveryColourExcludedStillGivesALevelColour) {
    level.maxColorCount = 3;
    level.SelectPieceTypeAndGoals(2, tuning.settings);
    // With C0 and C2 excluded out of three colours, C1 is the one possible answer, so the check
    // does not depend on the seed.
    const std::map<TileTypeRef, int> excludeTwo = {{tuning.colours[0], 1}, {tuning.colours[2], 1}};
    EXPECT_EQ(level.GetRandomTileTypeIngoreExcluded(excludeTwo), tuning.colours[1]);
    EXPECT_FALSE(h.Logs().Contains("HAD TO ADD RANDOM NO OTHER OPTION"));

    std::map<TileTypeRef, int> excludeAll;
    for (const TileTypeRef& colour : level.selectedTileTypes)
        excludeAll[colour] = 1;
    // With nothing left to choose, the level gives one of its own colours instead of null and logs
    // that it did. The exclusion is a preference, and callers cannot count on it here.
    const TileTypeRef colour = level.GetRandomTileTypeIngoreExcluded(excludeAll);
    EXPECT_NE(std::find(level.selectedTileTypes.begin(), level.selectedTileTypes.end(), colour),
              level.selectedTileTypes.end());
    EXPECT_TRUE(h.Logs().Contains("HAD TO ADD RANDOM NO OTHER OPTION"));
}

TEST_F(LevelData, GridDataAndNodeLookupsFollowRowOrder) {
    level.width = 3;
    level.height = 2;
    level.CreateGridData();
    ASSERT_EQ(level.gridData.size(), 6u);
    // Row order with a width of 3: index 4 is x 1, y 1, since 1 * 3 + 1 = 4.
    EXPECT_EQ(level.gridData[4].gridCoordinates, glm::ivec2(1, 1));
    EXPECT_EQ(level.gridData[4].name, "NODE:1|1");
    EXPECT_EQ(level.gridData[2].pieceType, nullptr);

    level.newGridData.resize(2);
    level.newGridData[0].gridCoordinates = {2, 1};
    // Two entries for the same cell: the search goes from the front and returns the first. The
    // pointer refers into newGridData itself, so resizing that list can leave it dangling.
    level.newGridData[1].gridCoordinates = {2, 1};
    EXPECT_EQ(level.NodeByCoordinate({2, 1}), &level.newGridData[0]);
    // Cell (0, 0) lies on the board but has no entry, so callers have to be ready for null.
    EXPECT_EQ(level.NodeByCoordinate({0, 0}), nullptr);
}

TEST(GameplaySetting, PowerUpRowsAndTemplatesAreFoundByKindAndMissingOnesAreNone) {
    GameplaySettingSO settings;
    HelperInfo first;
    first.helperType = HelperType::STAR;
    first.purhaseCost = 3;
    // Copied from the first row so that both have the same kind, and the price tells which of the
    // two was found.
    HelperInfo second = first;
    second.purhaseCost = 9;
    settings.powerUps = {first, second};
    ASSERT_NE(settings.GetPowerUpInfo(HelperType::STAR), nullptr);
    EXPECT_EQ(settings.GetPowerUpInfo(HelperType::STAR)->purhaseCost, 3);
    EXPECT_EQ(settings.GetPowerUpInfo(HelperType::BOMB), nullptr);

    Tuning tuning;
    EXPECT_EQ(GameplaySettingSO::FindTemplate(tuning.settings.blockers, tuning.ice)->health, 2);
    EXPECT_EQ(GameplaySettingSO::FindTemplate(tuning.settings.pieces, tuning.ice), nullptr);
    // Looking up no kind gives no template, so a caller may pass on a null kind without testing it
    // first.
    EXPECT_EQ(GameplaySettingSO::FindTemplate(tuning.settings.pieces, nullptr), nullptr);
    EXPECT_EQ(tuning.settings.HoleType(), nullptr);
}

// The level's choices are replayed from its index: this pins them for one level so a draw added or lost
// anywhere in the set-up shows here. Seed 5 redraws twice for its typed goals.
TEST(SeededLevel, LevelIndexFiveMakesTheSameChoicesOnEveryRun) {
    engine::testing::Harness h;
    engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/board/assets");
    {
        const auto settings = engine::Assets::Load<GameplaySettingSO>("Board/GameplaySetting");
        const auto level = engine::Assets::Load<LevelDataSO>("Levels/Seeded");
        // The same level object is used twice, so the second run also shows that a selection
        // starts the sequence afresh and rebuilds its lists; leftovers from the first run would
        // change the results.
        for (int run = 0; run < 2; ++run) {
            level->SelectPieceTypeAndGoals(5, *settings);
            EXPECT_EQ(Names(level->selectedTileTypes), (std::vector<std::string>{"C0", "C1", "C2", "C3"}));
            EXPECT_EQ(GoalNames(*level), (std::vector<std::string>{"C1", "(any)", "C2", "Rock"}));
            EXPECT_EQ(Names(level->goalSpecificTileTypes), (std::vector<std::string>{"C1", "C2"}));
            EXPECT_EQ(Names(level->goalExcludedTileTypes), (std::vector<std::string>{"C0", "C3"}));
            // These six calls draw from one sequence, so their order is part of what is pinned.
            // Swapping two of them, or adding a draw between them, can change the values that
            // follow.
            EXPECT_EQ(level->StackCount(), 3);
            EXPECT_EQ(level->ColorsPerStack(), 2);
            EXPECT_EQ(level->GetRandomTileType(false)->typeName, "C2");
            EXPECT_EQ(level->GetRandomTileType(false)->typeName, "C1");
            EXPECT_EQ(level->GetRandomTileType(false)->typeName, "C0");
            EXPECT_EQ(level->StackCount(), 2);
        }
    }
    // This test has no fixture to reset the asset root, so it does so itself, after the block
    // above has let go of both assets. Later tests would otherwise load from the fixture folder.
    engine::Assets::SetRoot({});
}
