/*
 * Checks a toggle button that stores its state in the preferences, raises it to subscribers and
 * passes it to an animator bool. MakeToggle wires the widget and records each raised state in the
 * test's vector, so the tests can compare the exact number and order of events after presses,
 * disabling and enabling.
 */
#include "game/framework/ui/buttons/ToggleButton.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "tests/game/framework/ui/UiTestObjects.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Toggle {
    Zanto::ToggleButton* toggle;
    engine::Button* button;
    engine::Animator* animator;
};

Toggle MakeToggle(std::vector<bool>& seen) {
    // Held until the function returns, so the toggle is enabled only after its fields and the
    // subscription are in place. That is how the first event already reaches seen.
    engine::BuildScope scope;
    engine::Button& button = ui_test::MakeButton("Music");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("status", engine::AnimatorParameterType::Bool);
    controller->AddState("ON IDLE");
    controller->AddState("OFF IDLE");
    auto& animator = button.GetGameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& toggle = button.GetGameObject().AddComponent<Zanto::ToggleButton>();
    toggle.button = engine::Ref<engine::Button>(button);
    toggle.anim = engine::Ref<engine::Animator>(animator);
    toggle.toggleId = "music";
    // The two defaults differ so that a test can tell which platform's value was taken.
    toggle.defaultStatusAndroid = false;
    toggle.defaultStatusIOS = true;
    // The handler keeps a reference to seen, so the vector must outlive every event the toggle
    // raises.
    toggle.OnClick().Subscribe([&seen](bool s) { seen.push_back(s); });
    return {&toggle, &button, &animator};
}

class ToggleButtonTest : public ::testing::Test {
protected:
    // The platform outlives a test. The listener test counts on Android, whose default is false.
    void TearDown() override { engine::Device::SetPlatform(engine::RuntimePlatform::Android); }
    engine::testing::Harness h;
};

TEST_F(ToggleButtonTest, NothingStoredShowsThePlatformDefaultAndAPressIsStoredAndKept) {
    for (bool iphone : {false, true}) {
        // The first pass stores a value under the same key, which would hide the second platform's
        // default.
        engine::Preferences::DeleteAll();
        engine::Device::SetPlatform(iphone ? engine::RuntimePlatform::IPhonePlayer
                                           : engine::RuntimePlatform::Android);
        std::vector<bool> seen;
        auto [toggle, button, animator] = MakeToggle(seen);
        EXPECT_EQ(seen, (std::vector<bool>{iphone})); // raised with the stored state when enabled
        EXPECT_EQ(toggle->status, iphone);
        EXPECT_EQ(animator->GetBool("status"), iphone);
        EXPECT_EQ(animator->CurrentStateName(), iphone ? "ON IDLE" : "OFF IDLE");
        // Showing a default does not store it.
        EXPECT_FALSE(engine::Preferences::HasKey("Toggle_music"));

        button->Press();
        EXPECT_EQ(seen, (std::vector<bool>{iphone, !iphone}));
        EXPECT_EQ(animator->GetBool("status"), !iphone);
        // The fallback of -1 cannot be mistaken for a stored 0 or 1. On iPhone the toggle starts
        // on, so one press stores 0.
        EXPECT_EQ(engine::Preferences::GetInt("Toggle_music", -1), iphone ? 0 : 1);
        engine::Preferences::Reload();
        EXPECT_EQ(toggle->CurrentStatus(), !iphone);
        engine::DestroyImmediate(button->GetGameObject());
    }
}

TEST_F(ToggleButtonTest, DisablingRemovesOnlyItsOwnPressListener) {
    std::vector<bool> seen;
    auto [toggle, button, animator] = MakeToggle(seen);
    seen.clear();
    int others = 0;
    button->OnClick().AddListener([&] { ++others; });
    toggle->SetEnabled(false);
    button->Press();
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(seen.empty());
    toggle->SetEnabled(true); // enabling again raises the stored state and listens again, once
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    button->Press();
    // One press adds one entry. A listener registered twice would have added two.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(others, 2);
}

} // namespace
