// A stack answers the pointer where the player sees it: the first shipped level, under its own camera, with
// one stack raised from one tile to ten and pressed at the middle of its drawn top face.

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/Piece.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/level/manager/GameServiceManager.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

// The height of a tile as the tile templates draw it.
constexpr float kTileHeight = 0.27f;

class StackTouch : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        // A player who has done the first level's tutorial, which would hold every cell but one.
        engine::PersistentData::WriteAllText(h.DataFolder() / "Onboardings" / "TapOnboarding.json",
                                             R"({"WasCompleted":true})");
        h.LoadScene("Launch");
        ASSERT_TRUE(h.StepUntil(
            [] { return Gameboard::Instance && Gameboard::Instance->State() == Gameboard::BoardState::IDLE; },
            20.0));
        board = Gameboard::Instance.Get();
        input = GameServiceManager::Instance->PlayerInputSystem().Get();
        pool = engine::FindObjectOfType<PieceFactory>();
        ASSERT_TRUE(input && pool);
    }
    void TearDown() override { engine::Screen::SetSize(540, 960); }

    // Gives the cell exactly `height` tiles of its own top colour.
    void SetHeight(GridNode& node, int height) {
        const TileTypeRef kind = node.GetTopTileType();
        for (const auto& tile : node.GetAllPieces())
            if (tile) {
                tile->GetGameObject().SetActive(false);
                pool->ReturnPiece(*tile);
            }
        for (int i = 0; i < height; ++i)
            if (Piece* piece = pool->GetPiece(kind)) piece->GetTransform().SetLocalPosition(node.AddTile(*piece));
    }
    glm::vec2 TopFaceCentre(const GridNode& node) const {
        const glm::vec3 top = node.GetTopTile()->GetTransform().Position() + glm::vec3(0, kTileHeight, 0);
        const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(top);
        return {p.x, p.y};
    }

    engine::testing::Harness h;
    engine::testing::InputInjector pointer;
    Gameboard* board = nullptr;
    PlayerInputSystem* input = nullptr;
    PieceFactory* pool = nullptr;
};

// Swap presses and power-up aiming alike. At ten tiles the top face is drawn over cells several rows
// further up the board: the nearer stack must win over their plates.
TEST_P(StackTouch, APressOnTheTopFaceSelectsTheCellAtEveryHeight) {
    GridNode& node = *board->NodeAt(2, 4);
    // The two stacks in front stay low, so nothing covers the face.
    SetHeight(*board->NodeAt(2, 3), 1);
    SetHeight(*board->NodeAt(3, 3), 1);
    GameServiceManager& root = *GameServiceManager::Instance;
    const int energy = board->EnergyAvailable();
    for (int height = 1; height <= 10; ++height) {
        SCOPED_TRACE(height);
        SetHeight(node, height);
        const glm::vec2 at = TopFaceCentre(node);

        pointer.Press(at);
        h.Step(pointer.FramesPending());
        ASSERT_EQ(input->SelectedNodes().size(), 1u);
        EXPECT_EQ(input->SelectedNodes().front().Get(), &node);
        pointer.Release(at);
        h.Step(pointer.FramesPending());

        root.HammerEffect();
        pointer.Press(at);
        h.Step(pointer.FramesPending());
        EXPECT_EQ(input->PowerupSelectedNode(), &node);
        // Disarmed as a second tap on its button would, so the release fires nothing.
        root.ButtonClickCancelHelperEffect();
        pointer.Release(at);
        h.Step(pointer.FramesPending());
    }
    // Presses only: no swap and no power-up went off.
    EXPECT_EQ(board->EnergyAvailable(), energy);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StackTouch, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
} // namespace Zanto::Vantor
