// The tutorials' hands point at what they ask for, in the shipped levels and at several window shapes: a
// press where the tap and swipe hands point lands on their cells, the power-up hand lies on the offered
// button and then on its cell, and the power-up's preview flies in from where that button is seen.

#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/ui/RectTransform.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/onboarding/MechanicsOnboarding.h"
#include "game/level/onboarding/PowerupOnboarding.h"
#include "game/level/onboarding/SwapMechanicsOnboarding.h"
#include "game/level/ui/CardManagerTap.h"
#include "game/level/ui/HelperButton.h"
#include "tests/game/level/LevelSceneKit.h"

#include <gtest/gtest.h>

#include <string>

namespace Zanto::Vantor::Onboardings {
namespace {

using levelkit::CellUnder;

class TutorialPointer : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override { engine::Screen::SetSize(GetParam().x, GetParam().y); }
    void TearDown() override { engine::Screen::SetSize(540, 960); }

    void StartLevel(int shown) {
        levelkit::SaveNextLevel(h, shown);
        levelkit::StartGame(h);
    }
    // Steps until the hand is shown; its position is the fingertip.
    glm::vec2 HandOnceShown(engine::Ref<engine::GameObject>& hand) {
        EXPECT_TRUE(h.StepUntil([&] { return hand && hand->ActiveInHierarchy(); }, 10.0));
        return hand ? glm::vec2(hand->GetTransform().Position()) : glm::vec2(-1.0f);
    }
    GridNode* Cell(int x, int z) { return Gameboard::Instance->NodeAt(x, z); }

    engine::testing::Harness h;
    engine::testing::InputInjector pointer;
};

TEST_P(TutorialPointer, TheTapHandPointsAtCellAThenAtCellB) {
    StartLevel(1);
    auto* tutorial = engine::FindObjectOfType<MechanicsOnboarding>();
    ASSERT_NE(tutorial, nullptr);
    const glm::vec2 a = HandOnceShown(tutorial->activeOnboardingHand);
    EXPECT_EQ(CellUnder(a), Cell(2, 1));
    // Pressing where the hand points selects cell A, and the hand goes on to B.
    pointer.Press(a);
    h.Step(pointer.FramesPending());
    EXPECT_EQ(tutorial->currentState, MechanicsOnboarding::MechanicsState::NodeB);
    EXPECT_EQ(CellUnder(glm::vec2(tutorial->activeOnboardingHand->GetTransform().Position())), Cell(1, 1));
}

TEST_P(TutorialPointer, TheSwipeHandStartsOnItsCell) {
    StartLevel(2);
    auto* tutorial = engine::FindObjectOfType<SwapMechanicsOnboarding>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(CellUnder(HandOnceShown(tutorial->activeOnboardingHand)), Cell(2, 1));
}

TEST_P(TutorialPointer, ThePowerUpHandPointsAtTheOfferedButtonThenAtItsCell) {
    StartLevel(5);
    auto* tutorial = engine::FindObjectOfType<PowerupOnboarding>();
    ASSERT_NE(tutorial, nullptr);
    const glm::vec2 at = HandOnceShown(tutorial->activeOnboardingHand);
    CardManagerTap* bar = PowerupOnboarding::OfferingBar();
    ASSERT_NE(bar, nullptr);
    auto& button = *bar->FirstUsableCard()->GetGameObject().GetComponent<engine::RectTransform>();
    EXPECT_TRUE(button.ContainsWorldPoint(at)) << at.x << "," << at.y;

    // The player taps where the hand points: the button is selected and the hand moves to the cell.
    pointer.Tap(at);
    h.Step(pointer.FramesPending());
    EXPECT_EQ(tutorial->currentState, PowerupOnboarding::State::Use);
    EXPECT_EQ(CellUnder(glm::vec2(tutorial->activeOnboardingHand->GetTransform().Position())), Cell(2, 3));

    // The preview's jump starts where the button is seen, at the board's depth.
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec3 start = GameServiceManager::Instance->powerUpSpawnPosition;
    const glm::vec3 seen = camera.WorldToScreenPoint(start);
    const auto corners = button.GetWorldCorners();
    const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    EXPECT_NEAR(seen.x, centre.x, 1.0f);
    EXPECT_NEAR(seen.y, centre.y, 1.0f);
    const glm::vec3 board = Gameboard::Instance->GetTransform().Position();
    EXPECT_NEAR(glm::dot(start - board, camera.GetTransform().Forward()), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialPointer,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(800, 700), glm::ivec2(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
} // namespace Zanto::Vantor::Onboardings
