/*
 * Checks a button made of several looks, one per state, of which SetState shows the matching one.
 * Each look has its own button and label, and a click on it goes to the callback stored in that
 * look's data.
 */
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "tests/game/framework/ui/UiTestObjects.h"

#include <gtest/gtest.h>

using Zanto::ButtonState;

namespace {

// Reads the object's own flag, so a hidden parent would not matter.
bool Shown(const Zanto::ImageButtonData& d) {
    return d.button->GetGameObject().ActiveSelf();
}

TEST(MultipleImageButton, SetStateShowsOnlyThatStatesLooksAndWritesEveryLabel) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    auto& multi = ui_test::MakeMultiButton("Buy", {ButtonState::Active, ButtonState::Locked});
    for (auto& d : multi.ButtonsData)
        d.textDisplay->SetText("old");

    // There is no look for Inactive here, so both are hidden, yet the state is still recorded.
    multi.SetState(ButtonState::Inactive, "");
    EXPECT_FALSE(Shown(multi.ButtonsData[0]));
    EXPECT_FALSE(Shown(multi.ButtonsData[1]));
    EXPECT_EQ(multi.state, ButtonState::Inactive);
    EXPECT_EQ(multi.ButtonsData[0].textDisplay->Text(), "old");

    multi.SetState(ButtonState::Active, "3");
    EXPECT_TRUE(Shown(multi.ButtonsData[0]));
    EXPECT_FALSE(Shown(multi.ButtonsData[1]));
    EXPECT_EQ(multi.ButtonsData[1].textDisplay->Text(), "3"); // hidden looks too

    // The bool form maps false to Inactive and leaves the labels as they were.
    multi.SetState(false);
    EXPECT_EQ(multi.state, ButtonState::Inactive);
    EXPECT_EQ(multi.ButtonsData[0].textDisplay->Text(), "3");

    // The result points into ButtonsData itself, so a caller can set the callback through it, as
    // the next test does.
    EXPECT_EQ(multi.GetStateButton(ButtonState::Locked), &multi.ButtonsData[1]);
    EXPECT_EQ(multi.GetStateButton(ButtonState::Inactive), nullptr);
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Error, "This Button Controller does not have type Inactive"));
}

TEST(MultipleImageButton, ClicksRunTheLooksCallbackAndOnlyItsOwnListenersGoWithIt) {
    engine::testing::Harness h;
    auto& multi = ui_test::MakeMultiButton("Play", {ButtonState::Active, ButtonState::Inactive});
    int active = 0, other = 0;
    multi.GetStateButton(ButtonState::Active)->OnClick = [&] { ++active; };
    engine::Button& button = *multi.ButtonsData[0].button;
    button.OnClick().AddListener([&] { ++other; });
    // Only the listener added directly hears this press; the looks are connected in the first
    // frame.
    button.Press(); // before its first frame: not wired yet
    EXPECT_EQ(active, 0);
    h.Step();
    button.Press();
    multi.ButtonsData[1].button->Press(); // a look without a callback does nothing
    EXPECT_EQ(active, 1);
    EXPECT_EQ(other, 2);

    // Removes the controlling component but not the buttons. Its own listener goes with it, while
    // the one added by the test keeps counting.
    engine::DestroyImmediate(multi);
    button.Press();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(other, 3);
}

} // namespace
