/*
 * Times the power-up preview: how long the jump task runs, when the model is hidden, and what
 * happens to a request made while a hide is still pending. Play activates a kind and steps the
 * harness in hundredths of a second until the awaited jump ends. The hide delay starts only then,
 * so each test continues from that moment.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/level/preview/PowerUpPreviewVisual.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

class PowerUpPreview : public ::testing::Test {
protected:
    void SetUp() override {
        auto settings = std::make_shared<GameplaySettingSO>();
        // The task should last jumpDelay + jumpDuration + actionAnimDelay = 0.1 + 0.4 + 0.3 = 0.8
        // seconds. destroyDelay is not part of it; it runs afterwards and holds the hide back by
        // another 0.5.
        HelperInfo bomb;
        bomb.helperType = HelperType::BOMB;
        bomb.jumpDelay = 0.1f;
        bomb.jumpDuration = 0.4f;
        bomb.actionAnimDelay = 0.3f;
        bomb.destroyDelay = 0.5f;
        bomb.powerupModel = "PowerUpPreviewBomb";
        // Same delays as the bomb but no model, so a difference between the two can only come from
        // the missing model.
        HelperInfo hammer = bomb;
        hammer.helperType = HelperType::HAMMER;
        hammer.powerupModel.clear();
        settings->powerUps = {bomb, hammer};
        preview = &engine::GameObject::Create("PowerupPreviewHolder").AddComponent<PowerUpPreviewVisual>();
        preview->gameplaySetting = settings;
    }

    // Shows the kind and plays the jump; counts the seconds until the jump's task ends.
    double Play(HelperType kind) {
        preview->ActivatePowerUpPreview(kind);
        bool done = false;
        auto run = [](PowerUpPreviewVisual& p, bool& flag) -> engine::Task<> {
            engine::Task<> jump = p.JumpToLocation({1.0f, 0.0f, 2.0f});
            co_await jump;
            flag = true;
        };
        run(*preview, done).Forget();
        double t = 0.0;
        // The 5 second cap turns a jump that never ends into a failed comparison instead of a
        // hang. Time is counted in whole steps of 0.01, which is why callers allow 0.015.
        while (!done && t < 5.0) {
            h.Step(1, 0.01);
            t += 0.01;
        }
        return t;
    }

    engine::testing::Harness h;
    PowerUpPreviewVisual* preview = nullptr;
};

TEST_F(PowerUpPreview, TheModelIsMadeOnceAndHidesOnlyAfterItsDelay) {
    EXPECT_NEAR(Play(HelperType::BOMB), 0.8, 0.015);
    PowerUpPreviewObject* model = preview->PreviewObject(HelperType::BOMB);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->GetGameObject().ActiveSelf());
    EXPECT_TRUE(preview->IsHidePending());
    // 0.52 seconds is just past the 0.5 hide delay.
    h.StepSeconds(0.52, 0.01);
    EXPECT_FALSE(model->GetGameObject().ActiveSelf());
    EXPECT_FALSE(preview->IsActive());

    // A second round must reuse the hidden object: the count stays 1 and the pointer is the same.
    Play(HelperType::BOMB);
    EXPECT_EQ(preview->PreviewCount(), 1u);
    EXPECT_EQ(preview->PreviewObject(HelperType::BOMB), model);
}

TEST_F(PowerUpPreview, AKindWithoutAModelStillWaitsItsDelays) {
    EXPECT_NEAR(Play(HelperType::HAMMER), 0.8, 0.015);
    EXPECT_EQ(preview->PreviewCount(), 0u);
}

// The hammer makes no object, so a count of 0 after asking for the bomb proves the request was
// dropped. The waits of 0.3 and 0.22 add up to 0.52, past the 0.5 delay, and only then does the
// same request succeed.
TEST_F(PowerUpPreview, APreviewWaitingToHideKeepsTheNextOneOutUntilItHasGone) {
    Play(HelperType::HAMMER);
    h.StepSeconds(0.3, 0.01);
    preview->ActivatePowerUpPreview(HelperType::BOMB);
    EXPECT_EQ(preview->PreviewCount(), 0u);
    EXPECT_TRUE(preview->IsHidePending());
    h.StepSeconds(0.22, 0.01);
    EXPECT_FALSE(preview->IsActive());
    preview->ActivatePowerUpPreview(HelperType::BOMB);
    EXPECT_EQ(preview->ActiveObject(), preview->PreviewObject(HelperType::BOMB));
    EXPECT_NE(preview->ActiveObject(), nullptr);
}

} // namespace
} // namespace Zanto::Vantor
