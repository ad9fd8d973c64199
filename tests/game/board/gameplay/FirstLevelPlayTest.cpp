// The first shipped level, started the way the game starts, played by pointer drags made from the screen
// points of its cells under the level scene's own camera.

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/time/Time.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "tests/game/level/LevelSceneKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace Zanto::Vantor {
namespace {

// Where the pointer meets the cell's stack: the top of its top tile, which no stack in front can hide.
glm::vec2 ScreenOfStack(const GridNode& node) {
    glm::vec3 world = node.GetTransform().Position();
    if (const TileBase* top = node.GetTopTile())
        world = top->GetTransform().Position() + glm::vec3(0, 0.1f, 0);
    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {std::round(p.x), std::round(p.y)};
}

using levelkit::CellUnder;

// Three swaps that merge nothing (the shipped start layout fixes every top colour), so the level goes on.
// tests/fixtures/board/first_level_drags.txt replays the same drags in the game itself (.ci/run).
TEST(FirstLevel, PlaysThreeDragsToTheEndAndLeavesTheBoardIdle) {
    engine::testing::Harness h;
    // A player who has done the first level's tutorial: its input lock would hold these drags.
    engine::PersistentData::WriteAllText(h.DataFolder() / "Onboardings" / "TapOnboarding.json",
                                         R"({"WasCompleted":true})");
    h.LoadScene("Launch");
    ASSERT_TRUE(h.StepUntil(
        [] { return Gameboard::Instance && Gameboard::Instance->State() == Gameboard::BoardState::IDLE; },
        10.0));
    Gameboard& board = *Gameboard::Instance;
    int moves = 0;
    board.onMoveCompleteEvent.Subscribe([&moves] { ++moves; });

    struct Drag {
        glm::ivec2 from;
        float dx;
    };
    const Drag drags[] = {{{3, 0}, 80.0f}, {{2, 2}, 80.0f}, {{3, 4}, 80.0f}};
    engine::testing::InputInjector pointer;
    int done = 0;
    for (const Drag& drag : drags) {
        const GridNode& node = *board.NodeAt(drag.from.x, drag.from.y);
        const glm::vec2 from = ScreenOfStack(node);
        ASSERT_EQ(CellUnder(from), &node) << drag.from.x << "," << drag.from.y;
        const long frame = engine::Time::FrameCount() + 1;
        pointer.Drag(from, from + glm::vec2(drag.dx, 0.0f), 4);
        h.Step(pointer.FramesPending());
        ASSERT_TRUE(h.StepUntil([&] { return moves == done + 1; }, 20.0));
        ++done;
        if (std::getenv("VANTOR_PRINT_DRAGS"))
            std::printf("%ld drag %.0f %.0f %.0f %.0f 4\n", frame, from.x, from.y, from.x + drag.dx, from.y);
    }
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(board.State(), Gameboard::BoardState::IDLE);
    EXPECT_EQ(board.EnergyAvailable(), 1); // four to start, one a move

    // A swap that merges five cells: the whole refill loop of the shipped level runs to its end. The stack
    // at (2, 5) goes up-left, onto (2, 6).
    const GridNode& node = *board.NodeAt(2, 5);
    const glm::vec2 from = ScreenOfStack(node);
    ASSERT_EQ(CellUnder(from), &node);
    const glm::vec2 toward = ScreenOfStack(*board.NodeAt(2, 6)) - from;
    pointer.Drag(from, from + glm::normalize(toward) * 80.0f, 4);
    h.Step(pointer.FramesPending());
    EXPECT_TRUE(h.StepUntil([&] { return moves == 4; }, 120.0));
    EXPECT_NE(board.State(), Gameboard::BoardState::BUSY);
    EXPECT_TRUE(h.GetWorld().FatalError().empty());
}

} // namespace
} // namespace Zanto::Vantor
