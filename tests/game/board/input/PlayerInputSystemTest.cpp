#include "game/board/input/PlayerInputSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/level/goal/GoalManager.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;
using State = Gameboard::BoardState;
using Stack = std::vector<TileTypeRef>;

// A 4 x 3 board of single tiles in which no swap can merge, under a camera looking straight down, and the
// touch input on it. Drags are made with the injected pointer, from the screen points of the cells.
class TouchInput : public ::testing::Test {
protected:
    TouchInput() {
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.0f);
        cameraObject.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
        cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});

        auto level = std::make_shared<LevelDataSO>();
        level->width = 4;
        level->height = 3;
        level->maxColorCount = 4;
        level->energyStartCount = 5;
        level->spawnStacks = {{1, 100}};
        level->goalList = {{GoalType::Any, 100}};
        const Stack r{k.red}, g{k.green}, b{k.blue}, y{k.yellow};
        const std::vector<Stack> lists{r, g, b, y, b, y, r, g, r, g, b, y};
        for (std::size_t i = 0; i < lists.size(); ++i) {
            NewGridNodeData entry;
            entry.gridCoordinates = {static_cast<int>(i) % 4, static_cast<int>(i) / 4};
            entry.pieceTypes = lists[i];
            level->newGridData.push_back(entry);
        }
        level->SelectPieceTypeAndGoals(0, *settings);
        goals.InitializeManager(level);
        board = &engine::GameObject::Create("Board").AddComponent<Gameboard>();
        board->useTavroGen = true;
        board->InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
        board->onMoveCompleteEvent.Subscribe([this] { ++moveCompletes; });
        EXPECT_TRUE(h.StepUntil([&] { return board->State() == State::IDLE; }, 5.0));
        // The board is idle while the last rows are still falling into place; the presses below are made
        // where the stacks stand once they have landed.
        h.StepSeconds(2.0);
        level->spawnStacks = {{0, 100}}; // nothing is refilled
        input = &engine::GameObject::Create("PlayerInputSystem").AddComponent<PlayerInputSystem>();
        input->InitializeInput(*board);
        input->OnSwipeActionEvent.Subscribe([this](glm::ivec3 target) { targets.push_back(target); });
        h.Step();
    }

    glm::vec2 ScreenOf(int x, int z) const {
        // The ray from here meets the top of the cell's collider, straight over its centre.
        const glm::vec3 p = camera->WorldToScreenPoint(board->NodeAt(x, z)->GetTransform().Position());
        return {std::round(p.x), std::round(p.y)};
    }
    // Drags from the centre of cell (x, z) by `delta` pixels and releases, then lets any move finish.
    void DragFrom(int x, int z, glm::vec2 delta, int frames = 4) {
        const glm::vec2 from = ScreenOf(x, z);
        pointer.Drag(from, from + delta, frames);
        h.Step(pointer.FramesPending());
        h.StepUntil([&] { return !board->IsBusy(); }, 10.0);
    }

    engine::testing::Harness h;
    engine::testing::InputInjector pointer;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
    GoalManager& goals = engine::GameObject::Create("Goals").AddComponent<GoalManager>();
    engine::Camera* camera = nullptr;
    Gameboard* board = nullptr;
    PlayerInputSystem* input = nullptr;
    int moveCompletes = 0;
    std::vector<glm::ivec3> targets;
};

TEST_F(TouchInput, ADragOfFortyNinePixelsNeverSwapsAndFiftySwapsBeforeTheRelease) {
    DragFrom(1, 0, {49.0f, 0.0f});
    EXPECT_EQ(moveCompletes, 0);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(board->EnergyAvailable(), 5);

    const glm::vec2 from = ScreenOf(1, 0);
    pointer.Drag(from, from + glm::vec2(50.0f, 0.0f), 2, false);
    h.Step(pointer.FramesPending());
    // Still held: the swap has started.
    EXPECT_EQ(board->State(), State::BUSY);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], glm::ivec3(2, 0, 0));
    pointer.Release();
    h.Step(pointer.FramesPending());
    h.StepUntil([&] { return !board->IsBusy(); }, 10.0);
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(board->EnergyAvailable(), 4);
    EXPECT_EQ(board->NodeAt(2, 0)->GetTopTileType(), k.green);
    EXPECT_EQ(board->NodeAt(1, 0)->GetTopTileType(), k.blue);
}

// A flick: the pointer goes down on one frame and its only move arrives with the release on the next, or
// with the release one frame later still. Either way it is one swap.
TEST_F(TouchInput, AFlickWhoseMoveArrivesWithTheReleaseSwapsOnce) {
    for (bool releaseWithTheMove : {true, false}) {
        SCOPED_TRACE(releaseWithTheMove);
        const int before = moveCompletes;
        const glm::vec2 from = ScreenOf(1, 0);
        pointer.Drag(from, from + glm::vec2(80.0f, 0.0f), 1, releaseWithTheMove);
        if (!releaseWithTheMove) pointer.Release();
        h.Step(pointer.FramesPending());
        h.StepUntil([&] { return !board->IsBusy(); }, 10.0);
        EXPECT_EQ(moveCompletes, before + 1);
        ASSERT_EQ(targets.size(), static_cast<std::size_t>(before + 1));
        EXPECT_EQ(targets.back(), glm::ivec3(2, 0, 0));
    }
    EXPECT_EQ(board->EnergyAvailable(), 3);
}

// The sector of a drag angle picks a neighbour, whose offset depends on the row being odd or even.
TEST_F(TouchInput, TheSixSectorsAndTheOddRowRule) {
    struct Case {
        double degrees;
        glm::ivec3 even, odd;
    };
    const Case cases[] = {
        {0.0, {1, 0, 0}, {1, 0, 0}},      {29.9, {1, 0, 0}, {1, 0, 0}},    {30.0, {0, 0, 1}, {1, 0, 1}},
        {60.0, {0, 0, 1}, {1, 0, 1}},     {90.0, {-1, 0, 1}, {0, 0, 1}},   {120.0, {-1, 0, 1}, {0, 0, 1}},
        {150.0, {-1, 0, 0}, {-1, 0, 0}},  {180.0, {-1, 0, 0}, {-1, 0, 0}}, {210.0, {-1, 0, -1}, {0, 0, -1}},
        {240.0, {-1, 0, -1}, {0, 0, -1}}, {270.0, {0, 0, -1}, {1, 0, -1}}, {300.0, {0, 0, -1}, {1, 0, -1}},
        {329.9, {0, 0, -1}, {1, 0, -1}},  {330.0, {1, 0, 0}, {1, 0, 0}},   {359.9, {1, 0, 0}, {1, 0, 0}},
    };
    // No press yet: the drag is measured from the screen origin.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double radians = c.degrees * 3.14159265358979323846 / 180.0;
        const glm::vec2 end(static_cast<float>(100.0 * std::cos(radians)),
                            static_cast<float>(100.0 * std::sin(radians)));
        EXPECT_EQ(input->GetNodeCoordinates(end, 0), c.even);
        EXPECT_EQ(input->GetNodeCoordinates(end, 1), c.odd);
        EXPECT_EQ(input->GetNodeCoordinates(end, 2), c.even);
    }
    EXPECT_EQ(input->GetNodeCoordinates({49.9f, 0.0f}, 0), glm::ivec3(0, -1, 0));
    EXPECT_EQ(input->GetNodeCoordinates({30.0f, 40.0f}, 0), glm::ivec3(0, 0, 1)); // exactly 50 counts
}

TEST_F(TouchInput, UpRightFromAnEvenAndFromAnOddRow) {
    const glm::vec2 upRight(40.0f, 69.3f); // 80 pixels at 60 degrees
    DragFrom(2, 0, upRight);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], glm::ivec3(2, 0, 1));
    DragFrom(1, 1, upRight);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1], glm::ivec3(2, 0, 2));
    EXPECT_EQ(moveCompletes, 2);
}

TEST_F(TouchInput, DragsOffTheBoardDropTheSelectionWithoutASwap) {
    DragFrom(0, 0, {-80.0f, 0.0f}); // no column to the left
    DragFrom(3, 2, {0.0f, 80.0f});  // the spawner row is not playable
    DragFrom(1, 0, {0.0f, -80.0f}); // below row 0
    EXPECT_EQ(moveCompletes, 0);
    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(input->SelectedNodes().empty());
    EXPECT_EQ(board->EnergyAvailable(), 5);
}

TEST_F(TouchInput, ABusyBoardIgnoresTheDrag) {
    board->SwitchBoardState(State::BUSY);
    const glm::vec2 from = ScreenOf(1, 0);
    pointer.Drag(from, from + glm::vec2(80.0f, 0.0f), 4);
    h.Step(pointer.FramesPending());
    board->SwitchBoardState(State::IDLE);
    h.Step(5);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(board->EnergyAvailable(), 5);
}

// A press on a button drawn over a stack is the button's: dragging from it moves no stack.
TEST_F(TouchInput, ADragThatStartsOnAButtonOverAStackSwapsNothing) {
    engine::GameObject& canvas = engine::GameObject::Create("Overlay");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& buttonObject = engine::GameObject::Create("Button", &canvas.GetTransform());
    auto& rect = buttonObject.AddComponent<engine::RectTransform>();
    buttonObject.AddComponent<engine::Image>();
    buttonObject.AddComponent<engine::Button>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}); // over the whole board
    rect.SetSizeDelta({0.0f, 0.0f});
    h.Step();
    DragFrom(1, 0, {80.0f, 0.0f});
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(board->EnergyAvailable(), 5);
    // Beside the button the same drag swaps.
    buttonObject.SetActive(false);
    h.Step();
    DragFrom(1, 0, {80.0f, 0.0f});
    EXPECT_EQ(targets.size(), 1u);
}

// A long drag that sweeps on across the board after its swap, held until long after the move has ended,
// makes exactly one swap.
TEST_F(TouchInput, ExactlyOneSwapPerDrag) {
    const glm::vec2 from = ScreenOf(0, 0);
    pointer.Drag(from, from + glm::vec2(60.0f, 0.0f), 2, false);
    pointer.Wait(10);
    for (int i = 1; i <= 40; ++i) {
        pointer.MoveTo(from + glm::vec2(60.0f + 5.0f * static_cast<float>(i), 0.0f));
        pointer.Wait(10);
    }
    pointer.Release();
    h.Step(pointer.FramesPending());
    h.StepUntil([&] { return !board->IsBusy(); }, 10.0);
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(board->EnergyAvailable(), 4);
}

// A press that is still short of a direction when the board turns busy, released while it is busy: once
// the board is free, moving the pointer with no button held must not finish that gesture into a swap.
TEST_F(TouchInput, AReleaseWhileTheBoardIsBusyEndsTheGesture) {
    const glm::vec2 from = ScreenOf(1, 0);
    pointer.Press(from);
    h.Step(pointer.FramesPending());
    board->SwitchBoardState(State::BUSY);
    pointer.Release(from);
    h.Step(pointer.FramesPending());
    board->SwitchBoardState(State::IDLE);
    EXPECT_TRUE(input->SelectedNodes().empty());
    pointer.MoveTo(from + glm::vec2(80.0f, 0.0f));
    h.Step(pointer.FramesPending() + 2);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(board->EnergyAvailable(), 5);
}

} // namespace
} // namespace Zanto::Vantor
