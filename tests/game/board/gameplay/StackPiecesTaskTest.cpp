/*
 * Checks the timing, order and final looks of tiles being stacked onto a cell. The fixture builds
 * a board of three cells in one row and listens to the board's sounds, so each red jump is
 * recorded with its pitch and the time it was heard. A test starts StackPieces, moves the harness
 * clock forward and compares the cell, the task and the recorded jumps with the expected schedule.
 */
#include "game/board/gameplay/StackPiecesTask.h"

#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/BoardSounds.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/Piece.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;

// A merge lands one tile at a time: each tile's jump starts one stackPieceDelay after the one before, and
// the whole call lasts one delay more than it has tiles.
class StackPieces : public ::testing::Test {
protected:
    StackPieces() {
        // The kinds are this test's own: a pitch step of 1 makes the jump sound's pitch read the tile's
        // place.
        const_cast<TileTypeSO&>(*k.red).selectPitchChange = 1.0f;
        auto level = std::make_shared<LevelDataSO>();
        level->width = 3;
        level->height = 1;
        level->maxColorCount = 3;
        level->SelectPieceTypeAndGoals(0, *settings);
        board.useTavroGen = true;
        board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
        h.Step();
        // Compares the address of the audio setting, so only the red kind's jump sound is recorded
        // and other sounds on the board are ignored.
        BoardSounds::SetListener([this](const AudioSetting* setting, std::string_view, float pitch) {
            if (setting == &k.red->jumpAudio) jumps.push_back({pitch, engine::Time::TimeSinceStart()});
        });
    }
    // The listener captures this fixture, so it must be gone before the recorded jumps are
    // destroyed.
    ~StackPieces() override { BoardSounds::SetListener(nullptr); }

    GridNode::TileList Reds(int n) {
        GridNode::TileList tiles;
        for (int i = 0; i < n; ++i)
            tiles.emplace_back(pool.GetPiece(k.red));
        return tiles;
    }
    GridNode& Cell(int x) { return *board.NodeAt(x, 0); }
    StackPiecesTask& Task() { return *board.StackTask(); }

    struct Jump {
        float pitch;
        double time;
    };
    // Members are built in this order and destroyed in reverse: the settings need the kinds, the
    // pool needs the settings, and the harness has to outlast them all.
    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
    Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
    std::vector<Jump> jumps;
};

TEST_F(StackPieces, ThreeTilesJumpOneAfterAnotherAndTheCallEndsAfterFourDelays) {
    const double delay = settings->stackPieceDelay;
    GridNode& cell = Cell(0);
    Piece& former = dynamic_cast<Piece&>(*pool.GetPiece(k.blue));
    cell.AddTile(former);
    const double start = engine::Time::TimeSinceStart();
    engine::Task<> task = Task().StackPieces(cell, Reds(3));
    // Each tile becomes the cell's as its jump starts.
    EXPECT_EQ(cell.TileCount(), 2);
    // Three tiles take 3 + 1 delays. The check is made 0.03 s before that end and again 0.02 s
    // after it, which pins the end down from both sides.
    h.StepSeconds(4 * delay - 0.03);
    EXPECT_FALSE(task.IsCompleted());
    h.StepSeconds(0.05);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(cell.TileCount(), 4);
    ASSERT_EQ(jumps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // With a pitch step of 1 the first tile sounds at pitch 1, the second at 2 and the third
        // at 3, so pitch and time together prove the order.
        EXPECT_FLOAT_EQ(jumps[static_cast<size_t>(i)].pitch, static_cast<float>(i + 1));
        EXPECT_NEAR(jumps[static_cast<size_t>(i)].time - start, i * delay, 0.02) << i;
    }
    // The task ends before the looks are checked, so this gives the last jump its full duration to
    // land.
    h.StepSeconds(settings->pieceJumpDuration);
    // The former top and the two lower reds are covered; the last red is the top.
    EXPECT_TRUE(former.visual->GetBool("Stack"));
    for (int i = 1; i < 3; ++i)
        EXPECT_TRUE(cell.Tiles()[static_cast<size_t>(i)]->visual->GetBool("Stack")) << i;
    EXPECT_FALSE(cell.GetTopTile()->visual->GetBool("Stack"));
}

TEST_F(StackPieces, AnEmptyListAddsNothingAndEndsAfterOneDelay) {
    GridNode& cell = Cell(1);
    Piece& top = dynamic_cast<Piece&>(*pool.GetPiece(k.blue));
    cell.AddTile(top);
    // Starts the top tile uncovered, so a cover made by the empty call would show in the check
    // below.
    top.OnDeStack();
    engine::Task<> task = Task().StackPieces(cell, {});
    // With no tiles the formula leaves 0 + 1 delays, again tested just before and just after the
    // end.
    h.StepSeconds(settings->stackPieceDelay - 0.03);
    EXPECT_FALSE(task.IsCompleted());
    h.StepSeconds(0.05);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(cell.TileCount(), 1);
    EXPECT_FALSE(top.visual->GetBool("Stack"));
    EXPECT_TRUE(jumps.empty());
}

TEST_F(StackPieces, OntoABlockerTheRedsStackAboveIt) {
    GridNode& cell = Cell(2);
    TileBase& rock = *pool.GetBlocker(k.rock);
    cell.AddTile(rock);
    engine::Task<> task = Task().StackPieces(cell, Reds(2));
    // Two tiles mean three delays, and the call must have ended within this second.
    h.StepSeconds(1.0);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(cell.TileCount(), 3);
    EXPECT_EQ(cell.Tiles()[0].Get(), &rock);
    ASSERT_EQ(jumps.size(), 2u);
    EXPECT_FALSE(cell.GetTopTile()->visual->GetBool("Stack"));
}

} // namespace
} // namespace Zanto::Vantor
