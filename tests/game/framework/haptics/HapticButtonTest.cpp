/*
 * Checks that haptic buttons and the provider's switch stay in step. A press on one button flips
 * the static HasHaptics and raises OnHapticsStateChanged, and each living button then shows the
 * matching state. The switch and the event outlive the world, so the test resets one and
 * unsubscribes from the other.
 */
#include "game/framework/haptics/HapticButton.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/testing/Harness.h"
#include "game/framework/haptics/HapticsProvider.h"
#include "game/framework/haptics/SettingsEvents.h"
#include "tests/game/framework/ui/UiTestObjects.h"

#include <gtest/gtest.h>
#include <vector>

using Zanto::ButtonState;
using Zanto::HapticsProvider;

namespace {

// Active is passed first, so ButtonsData[0] is the Active entry that the test looks at.
Zanto::HapticButton& MakeHapticButton(const std::string& name) {
    engine::BuildScope scope;
    auto& multi = ui_test::MakeMultiButton(name, {ButtonState::Active, ButtonState::Inactive});
    auto& haptic = multi.GetGameObject().AddComponent<Zanto::HapticButton>();
    haptic.OnValidate();
    return haptic;
}

TEST(HapticButton, TapsFlipTheSwitchAndEveryButtonFollows) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    HapticsProvider::HasHaptics = false;
    // Set before the provider is added, because a first record starts off on Android and the test
    // begins from off.
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    engine::GameObject::Create("HapticsProvider").AddComponent<HapticsProvider>();
    ASSERT_FALSE(HapticsProvider::HasHaptics);

    std::vector<bool> events;
    const int listener =
        Zanto::SettingsEvents::OnHapticsStateChanged.Subscribe([&](bool s) { events.push_back(s); });
    Zanto::HapticButton& first = MakeHapticButton("HapticsA");
    Zanto::HapticButton& second = MakeHapticButton("HapticsB");
    h.Step();
    EXPECT_EQ(first.button->state, ButtonState::Inactive);

    // Each state has its own button. Pressing the Inactive one turns haptics on, after which the
    // Active one is the one to press.
    first.button->GetStateButton(ButtonState::Inactive)->button->Press();
    EXPECT_TRUE(HapticsProvider::HasHaptics);
    EXPECT_EQ(first.button->state, ButtonState::Active);
    EXPECT_EQ(second.button->state, ButtonState::Active);
    EXPECT_TRUE(first.button->ButtonsData[0].button->GetGameObject().ActiveSelf());

    second.button->GetStateButton(ButtonState::Active)->button->Press();
    EXPECT_FALSE(HapticsProvider::HasHaptics);
    EXPECT_EQ(first.button->state, ButtonState::Inactive);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    // A destroyed button stops listening; the other still follows.
    engine::DestroyImmediate(first.GetGameObject());
    HapticsProvider::Instance->SwapHaptic();
    EXPECT_EQ(second.button->state, ButtonState::Active);
    Zanto::SettingsEvents::OnHapticsStateChanged.Unsubscribe(listener);
    HapticsProvider::HasHaptics = false;
}

} // namespace
