// What the player sees stacked where: the in-level interface over the board, windows over the interface,
// popups inside the window. Frames are painted as screenshots and compared.

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/ui/RectTransform.h"
#include "game/board/effects/FeedbackManager.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/Piece.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/level/ui/EnergyBar.h"
#include "game/level/ui/ScreenPoints.h"
#include "game/level/windows/VantorReviveScreenWindow.h"
#include "tests/game/level/LevelSceneKit.h"
#include "tests/game/scenes/FramePixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Zanto::Vantor {
namespace {

class InterfaceLayering : public ::testing::Test {
protected:
    void Start(int shown) {
        for (const char* done : {"TapOnboarding", "RockBlockerWindowOnboarding"})
            engine::PersistentData::WriteAllText(h.DataFolder() / "Onboardings" / (std::string(done) + ".json"),
                                                 R"({"WasCompleted":true})");
        levelkit::SaveNextLevel(h, shown);
        levelkit::StartGame(h);
        board = Gameboard::Instance.Get();
        // The start layout's last rows land.
        h.StepSeconds(2.0);
    }
    engine::RectTransform& ScreenRect(const char* name) {
        return *levelkit::Screen().GetTransform().Find(name)->GetGameObject().GetComponent<engine::RectTransform>();
    }

    engine::testing::Harness h;
    engine::testing::InputInjector pointer;
    Gameboard* board = nullptr;
};

// A tower far taller than any start stack, in the board's top row, reaches up under the top panel: the
// panel hides it whole.
TEST_F(InterfaceLayering, ATallTowerInTheTopRowStaysUnderTheTopPanel) {
    Start(1);
    GridNode& node = *board->NodeAt(2, 7);
    const framepixels::Frame before = framepixels::Draw(h, false);
    auto* pool = engine::FindObjectOfType<PieceFactory>();
    for (int i = 0; i < 12; ++i)
        if (Piece* piece = pool->GetPiece(node.GetTopTileType()))
            piece->GetTransform().SetLocalPosition(node.AddTile(*piece));
    const framepixels::Frame after = framepixels::Draw(h, false);

    const auto corners = ScreenRect("TopPanel").GetWorldCorners();
    ASSERT_GT(ScreenPoints::OfCell(node).y, corners[0].y + 10.0f) << "the tower must reach under the panel";
    int inside = 0, changed = 0;
    for (int y = static_cast<int>(corners[0].y) + 3; y < static_cast<int>(corners[1].y) - 3; ++y)
        for (int x = static_cast<int>(corners[0].x) + 3; x < static_cast<int>(corners[2].x) - 3; ++x) {
            ++inside;
            if (before.At(x, y) != after.At(x, y)) ++changed;
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(changed, 0);
}

// The cascade popup over the leftmost and rightmost cells, through its whole pop, stays in the window.
TEST_F(InterfaceLayering, BlastPopupsStayInsideTheWindow) {
    Start(1);
    FeedbackManager& feedback = *FeedbackManager::Instance;
    const engine::Camera& camera = *engine::Camera::Main();
    for (int x : {0, 4}) {
        SCOPED_TRACE(x);
        feedback.CascadeFeedback(board->NodeAt(x, 3)->GetTransform().Position());
        engine::GameObject& popup = feedback.cascadeFeedback->GetGameObject();
        auto* content = popup.GetTransform().Find("Content")->GetGameObject().GetComponent<engine::RectTransform>();
        for (double t = 0.0; t < 1.5; t += 0.1) {
            h.StepSeconds(0.1);
            for (const glm::vec3& corner : content->GetWorldCorners()) {
                const glm::vec3 p = camera.WorldToScreenPoint(corner);
                EXPECT_GE(p.x, 0.0f);
                EXPECT_LE(p.x, static_cast<float>(camera.PixelWidth()));
                EXPECT_GE(p.y, 0.0f);
                EXPECT_LE(p.y, static_cast<float>(camera.PixelHeight()));
            }
        }
    }
}

// Level 6 shows a buy-energy hint hand once energy runs low. The move that spends the last energy opens
// the revive window, whose dimmed backdrop must cover the hint too.
TEST_F(InterfaceLayering, TheReviveWindowDimsTheBuyEnergyHint) {
    Start(6);
    board->ConsumeEnergy(board->EnergyAvailable() - 1);
    // Any swap of two stacks spends the last energy.
    bool swapped = false;
    for (int z = 0; z < 8 && !swapped; ++z)
        for (int x = 0; x + 1 < 7 && !swapped; ++x) {
            GridNode* from = board->NodeAt(x, z);
            GridNode* to = board->NodeAt(x + 1, z);
            if (!from || !to || !from->IsInteractable() || !to->IsInteractable()) continue;
            const glm::vec2 at(ScreenPoints::OfCell(*from));
            pointer.Drag(at, at + glm::vec2(80.0f, 0.0f), 4);
            h.Step(pointer.FramesPending());
            swapped = true;
        }
    ASSERT_TRUE(swapped);
    ASSERT_TRUE(h.StepUntil([] { return engine::FindObjectOfType<VantorReviveScreenWindow>() != nullptr; }, 30.0));
    h.StepSeconds(1.0);
    engine::GameObject* hand = levelkit::Screen().energyBar->ActiveOnboardingHand();
    ASSERT_TRUE(hand && hand->ActiveInHierarchy());

    const framepixels::Frame shown = framepixels::Draw(h, false);
    hand->SetActive(false);
    const framepixels::Frame hidden = framepixels::Draw(h, false);
    int handPixels = 0, brightest = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        if (shown.pixels[i] == hidden.pixels[i]) continue;
        ++handPixels;
        const uint32_t p = shown.pixels[i];
        brightest = std::max({brightest, static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                              static_cast<int>(p & 0xFF)});
    }
    EXPECT_GT(handPixels, 0);
    // The white hand under the backdrop is a dim grey.
    EXPECT_LT(brightest, 128);
}

} // namespace
} // namespace Zanto::Vantor
