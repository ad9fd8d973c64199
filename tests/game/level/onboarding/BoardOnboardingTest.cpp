/*
 * Tests the board tutorials in two parts: the checks on their cell lists when designer data is
 * read, and the tap and swipe tutorials running on a real 5 x 4 board. The first part feeds small
 * JSON entries to the loader and looks for the field name in the error. The second part builds the
 * board, waits until it is idle, sets up a tutorial by hand and then plays the player's part by
 * selecting nodes or raising the swipe and move-complete events. Progress shows in which cells are
 * free, in the tutorial's own fields and in the record written on completion.
 */
#include "game/level/onboarding/MechanicsOnboarding.h"
#include "game/level/onboarding/SwapMechanicsOnboarding.h"

#include "engine/core/GameObject.h"
#include "engine/storage/ConfigError.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/framework/onboardings/OnboardingsDataContainer.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/manager/GameServiceManager.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor::Onboardings {
namespace {

using Stack = std::vector<TileTypeRef>;

// Wraps the entry in a container of its own, which is why the expected field paths start with
// index 0.
std::shared_ptr<OnboardingsDataContainer> Parse(const std::string& entries) {
    const auto value = engine::OrderedJson::parse(R"({"AllOnboardingDatas": [)" + entries + "]}");
    return OnboardingsDataContainer::Load(engine::AssetReader("Onboardings/Test.json", value));
}

TEST(OnboardingCells, BadCellListsStopTheContainerNamingTheEntryField) {
    struct Case {
        const char* entry;
        const char* field;
    };
    // The first three name the element at fault: a swipe from (2, 0) to (4, 2), a swipe that ends
    // where it starts, and a tap pair of (2, 0) and (3, 1). The empty list has no element to name,
    // so the list itself is named. The last entry lacks its window template.
    const Case cases[] = {
        {R"({"OnboardingBehaviour": "SwipeOnboarding", "pieceCoordinates": [
             {"startPieceCoordinate": [2, 0], "targetCoordinate": [4, 2]}]})",
         "AllOnboardingDatas[0].pieceCoordinates[0]"},
        {R"({"OnboardingBehaviour": "SwipeOnboarding", "pieceCoordinates": [
             {"startPieceCoordinate": [1, 1], "targetCoordinate": [1, 1]}]})",
         "AllOnboardingDatas[0].pieceCoordinates[0]"},
        {R"({"OnboardingBehaviour": "TapOnboarding", "pieceCoordinates": [
             {"pieceACoordinate": [2, 0], "pieceBCoordinate": [3, 1]}]})",
         "AllOnboardingDatas[0].pieceCoordinates[0]"},
        {R"({"OnboardingBehaviour": "TapOnboarding", "pieceCoordinates": []})",
         "AllOnboardingDatas[0].pieceCoordinates"},
        {R"({"OnboardingBehaviour": "RockBlockerWindowOnboarding"})", "AllOnboardingDatas[0].windowTemplate"},
    };
    // Reaching ADD_FAILURE means the entry loaded without an error. An exception of another type
    // is not caught here and fails the test as well.
    for (const Case& c : cases) {
        try {
            Parse(c.entry);
            ADD_FAILURE() << c.entry;
        } catch (const engine::ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    // Straight lines and diagonals that stay on swipes are fine.
    EXPECT_NO_THROW(Parse(R"({"OnboardingBehaviour": "SwipeOnboarding", "pieceCoordinates": [
        {"startPieceCoordinate": [2, 1], "targetCoordinate": [2, 3]}]})"));
}

TEST(OnboardingCells, ALevelTutorialsCellsMustLieOnItsLevelsBoard) {
    const auto value = engine::OrderedJson::parse(R"({"pieceCoordinates": [
        {"pieceACoordinate": [4, 1], "pieceBCoordinate": [5, 1]}]})");
    const engine::AssetReader entry("Onboardings/Test.json", value);
    MechanicsOnboarding onBoard;
    EXPECT_NO_THROW(onBoard.ReadDesignerFields(entry, 0, 0)) << "not tied to one level: not checked";
    MechanicsOnboarding offBoard;
    try {
        // A board 5 wide has columns 0 to 4, so (4, 1) lies on it and (5, 1) is one column too
        // far. The same entry passed above with a size of 0 x 0.
        offBoard.ReadDesignerFields(entry, 5, 8);
        ADD_FAILURE();
    } catch (const engine::ConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("pieceCoordinates[0]"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Onboardings/Test.json"), std::string::npos) << e.what();
    }
}

// A 5 x 4 board, a service root with the touch input, and the tutorial under test made by hand.
class BoardOnboarding : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject::Create("Saves").AddComponent<SavesDirectories>();
        auto level = std::make_shared<LevelDataSO>();
        level->width = 5;
        level->height = 4;
        level->maxColorCount = 4;
        level->energyStartCount = 10;
        level->spawnStacks = {{0, 100}};
        level->goalList = {{GoalType::Any, 100}};
        // Fills row by row: i = 7 gives cell (2, 1) and, being odd, red. As the width is odd, the
        // colours also alternate from row to row, so cells that share a side start with different
        // colours.
        for (int i = 0; i < 20; ++i) {
            NewGridNodeData entry;
            entry.gridCoordinates = {i % 5, i / 5};
            entry.pieceTypes = i % 2 ? Stack{k.red} : Stack{k.blue};
            level->newGridData.push_back(entry);
        }
        level->SelectPieceTypeAndGoals(0, *settings);
        goals.InitializeManager(level);
        auto& rootObject = engine::GameObject::Create("Services");
        input = &rootObject.AddComponent<PlayerInputSystem>();
        board = &engine::GameObject::Create("Board").AddComponent<Gameboard>();
        board->useTavroGen = true;
        board->InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
        // The board must have settled before the input and a tutorial are attached. The limit
        // turns a board that never settles into a failure instead of an endless wait.
        EXPECT_TRUE(h.StepUntil([&] { return board->State() == Gameboard::BoardState::IDLE; }, 5.0));
        input->InitializeInput(*board);
        auto& root = rootObject.AddComponent<GameServiceManager>();
        root.playerInputSystem = engine::Ref<PlayerInputSystem>(input);
        root.gameboard = engine::Ref<Gameboard>(board);
        h.Step();
        root.gameplaySetting = settings; // after its set-up, which has no level to build here
    }

    // The tests pass the same name to Recorded when they ask whether the tutorial has been
    // completed.
    template <class T> T& Make(const std::string& name) {
        auto& object = engine::GameObject::Create(name);
        return object.AddComponent<T>();
    }
    // Lists the cells that are not held, column by column, so a tutorial's hold on the board can
    // be compared as a list.
    std::vector<glm::ivec2> FreeCells() const {
        std::vector<glm::ivec2> free;
        for (int x = 0; x < 5; ++x)
            for (int z = 0; z < 4; ++z)
                if (!board->NodeAt(x, z)->IsBusy()) free.push_back({x, z});
        return free;
    }
    bool Recorded(const std::string& name) const {
        return engine::PersistentData::Exists(Onboarding::RecordPath(name));
    }

    // Members are initialised in the order they are declared: the harness comes before the members
    // that create objects, settings reads k, and the pool reads settings. Keep that order when
    // adding one.
    engine::testing::Harness h;
    testkit::Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
    GoalManager& goals = engine::GameObject::Create("Goals").AddComponent<GoalManager>();
    testkit::Recorder recorder;
    Gameboard* board = nullptr;
    PlayerInputSystem* input = nullptr;
};

TEST_F(BoardOnboarding, TheTapTutorialFreesOnlyACellAThenBThenTheWholeBoard) {
    auto& tap = Make<MechanicsOnboarding>("TapOnboarding");
    tap.pieceCoordinates = {{{1, 1}, {2, 1}}, {{3, 2}, {3, 3}}};
    tap.Setup();
    // The two steps bracket the wait: nothing is held at 0.6 s and the first cell is alone at 0.65
    // s. A gravityMoveDuration of 0.5 would give 0.625 s.
    h.StepSeconds(0.6);
    EXPECT_EQ(FreeCells().size(), 20u) << "waits gravityMoveDuration x 1.25";
    h.StepSeconds(0.05);
    EXPECT_EQ(FreeCells(), (std::vector<glm::ivec2>{{1, 1}}));

    board->NodeAt(1, 1)->OnSelected();
    EXPECT_EQ(FreeCells(), (std::vector<glm::ivec2>{{2, 1}}));
    board->NodeAt(2, 1)->OnSelected();
    EXPECT_EQ(FreeCells().size(), 20u);
    // Stands in for the end of the move. Selecting B gives the board back, and the next pair waits
    // for this event before it holds the cells again.
    board->onMoveCompleteEvent.Invoke();
    EXPECT_EQ(FreeCells(), (std::vector<glm::ivec2>{{3, 2}}));
    board->NodeAt(3, 2)->OnSelected();
    // Choosing A of the last pair is not enough; the record appears once its B has been selected
    // too.
    EXPECT_FALSE(Recorded("TapOnboarding"));
    board->NodeAt(3, 3)->OnSelected();
    EXPECT_EQ(FreeCells().size(), 20u);
    EXPECT_EQ(tap.currentState, MechanicsOnboarding::MechanicsState::Complete);
    EXPECT_TRUE(Recorded("TapOnboarding"));
}

TEST_F(BoardOnboarding, TheSwipeTutorialFollowsTheStackStepByStep) {
    auto& swipe = Make<SwapMechanicsOnboarding>("SwipeOnboarding");
    swipe.pieceCoordinates = {{{2, 1}, {2, 3}}};
    swipe.Setup();
    h.StepSeconds(0.95);
    EXPECT_EQ(swipe.coordinateReached, glm::ivec3(0));
    h.StepSeconds(0.1);
    // The next cell after the start (2, 1) on the way to (2, 3), written as x, 0, z. Before the
    // wait of about one second was over it was still zero.
    EXPECT_EQ(swipe.coordinateReached, glm::ivec3(2, 0, 2));
    EXPECT_EQ(swipe.lastPosition, board->NodeAt(2, 2)->GetTransform().Position());

    // The right swipe alone does not advance the tutorial. It takes the end of the move to go on
    // from (2, 0, 2) to (2, 0, 3), and likewise to finish at the target.
    input->OnSwipeActionEvent.Invoke({2, 0, 2});
    EXPECT_FALSE(Recorded("SwipeOnboarding"));
    board->onMoveCompleteEvent.Invoke();
    EXPECT_EQ(swipe.coordinateReached, glm::ivec3(2, 0, 3));
    EXPECT_EQ(swipe.lastPosition, board->NodeAt(2, 3)->GetTransform().Position());
    input->OnSwipeActionEvent.Invoke({2, 0, 3});
    EXPECT_FALSE(Recorded("SwipeOnboarding"));
    board->onMoveCompleteEvent.Invoke();
    EXPECT_TRUE(Recorded("SwipeOnboarding"));
}

TEST_F(BoardOnboarding, AWrongSwipeEndsTheSwipeTutorialAtOnce) {
    auto& swipe = Make<SwapMechanicsOnboarding>("SwipeOnboarding");
    swipe.pieceCoordinates = {{{2, 1}, {2, 3}}};
    swipe.Setup();
    h.StepSeconds(1.1);
    // The tutorial expects (2, 0, 2) here. A swipe to another cell completes and records it
    // without waiting for a move to end.
    input->OnSwipeActionEvent.Invoke({1, 0, 1});
    EXPECT_TRUE(Recorded("SwipeOnboarding"));
    EXPECT_TRUE(swipe.IsCompleted());
}

} // namespace
} // namespace Zanto::Vantor::Onboardings
