/*
 * Checks where developer key presses come from: the keyboard by default, or a function set in its
 * place. Injected input plays the keyboard, and a probe component asks for the keys during each
 * frame's update, so a press is caught in the frame in which it happens. The source is static
 * state, so the fixture puts the keyboard back before and after each test. The last test runs the
 * path from the keyboard through to the time scale.
 */
#include "game/framework/appservices/DeveloperKeys.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/time/Time.h"
#include "game/framework/appservices/GameSpeedController.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using Zanto::DeveloperKey;
using Zanto::DeveloperKeys;

namespace {

// Records, each frame, which developer keys went down.
struct KeyProbe : engine::Behaviour {
    std::vector<DeveloperKey> watched;
    // One entry for each update, empty when no watched key went down, so a press reported in two
    // frames shows up as two entries.
    std::vector<std::set<DeveloperKey>> frames;
    void Update() override {
        std::set<DeveloperKey> down;
        for (DeveloperKey key : watched)
            if (DeveloperKeys::GetKeyDown(key)) down.insert(key);
        frames.push_back(std::move(down));
    }
};

// Serves as both the input script and the expected result, so its order is the order in which the
// presses must be seen.
const std::pair<DeveloperKey, engine::KeyCode> kKeys[] = {
    {DeveloperKey::Alpha0, engine::KeyCode::Alpha0},
    {DeveloperKey::Alpha1, engine::KeyCode::Alpha1},
    {DeveloperKey::Alpha2, engine::KeyCode::Alpha2},
    {DeveloperKey::Alpha3, engine::KeyCode::Alpha3},
    {DeveloperKey::Alpha4, engine::KeyCode::Alpha4},
    {DeveloperKey::Alpha5, engine::KeyCode::Alpha5},
    {DeveloperKey::Alpha6, engine::KeyCode::Alpha6},
    {DeveloperKey::Alpha7, engine::KeyCode::Alpha7},
    {DeveloperKey::Alpha8, engine::KeyCode::Alpha8},
    {DeveloperKey::Alpha9, engine::KeyCode::Alpha9},
    {DeveloperKey::Space, engine::KeyCode::Space},
    {DeveloperKey::UpArrow, engine::KeyCode::UpArrow},
    {DeveloperKey::DownArrow, engine::KeyCode::DownArrow},
    {DeveloperKey::LeftArrow, engine::KeyCode::LeftArrow},
    {DeveloperKey::RightArrow, engine::KeyCode::RightArrow},
    {DeveloperKey::F, engine::KeyCode::F},
    {DeveloperKey::C, engine::KeyCode::C},
};

class DeveloperKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        // A null source stands for the keyboard.
        DeveloperKeys::SetSource(nullptr);
    }
    void TearDown() override { DeveloperKeys::SetSource(nullptr); }

    engine::testing::Harness h;
};

} // namespace

TEST_F(DeveloperKeysTest, TheKeyboardIsTheSourceFromTheStartAndEachKeyMapsToItsOwn) {
    auto& probe = engine::GameObject::Create("Probe").AddComponent<KeyProbe>();
    for (const auto& [key, code] : kKeys)
        probe.watched.push_back(key);
    engine::testing::InputInjector input;
    for (const auto& [key, code] : kKeys)
        input.Key(code).Wait(1); // down, up, then a quiet frame
    // The extra frame lets the probe run once more after the scripted input has ended.
    h.Step(input.FramesPending() + 1);

    // With the quiet frames dropped, one entry per press must remain. A key seen twice, or missed,
    // changes the size, and the assertion on it also guards the indexing below.
    std::vector<std::set<DeveloperKey>> pressed;
    for (const auto& frame : probe.frames)
        if (!frame.empty()) pressed.push_back(frame);
    ASSERT_EQ(pressed.size(), std::size(kKeys));
    // The whole set is compared, so a key that also sets off another developer key fails too.
    for (size_t i = 0; i < std::size(kKeys); ++i)
        EXPECT_EQ(pressed[i], std::set<DeveloperKey>{kKeys[i].first}) << i;
}

TEST_F(DeveloperKeysTest, ATestSourceReplacesTheKeyboardAndAnEmptyOneBringsItBack) {
    // This source reports F as down on every query, whatever the frame or the keyboard.
    DeveloperKeys::SetSource([](DeveloperKey key) { return key == DeveloperKey::F; });
    engine::testing::InputInjector input;
    input.Key(engine::KeyCode::C);
    h.Step(); // C goes down on the keyboard, but the source says only F
    EXPECT_TRUE(DeveloperKeys::GetKeyDown(DeveloperKey::F));
    EXPECT_FALSE(DeveloperKeys::GetKeyDown(DeveloperKey::C));

    DeveloperKeys::SetSource(nullptr);
    input.Key(engine::KeyCode::C);
    // Steps until the press is seen instead of counting frames, so the test does not depend on the
    // exact frame in which the second C goes down. The limit makes a press that never arrives
    // fail.
    EXPECT_TRUE(h.StepUntil([] { return DeveloperKeys::GetKeyDown(DeveloperKey::C); }, 0.5));
    EXPECT_FALSE(DeveloperKeys::GetKeyDown(DeveloperKey::F));
}

TEST_F(DeveloperKeysTest, TheGameSpeedKeysWorkFromTheKeyboard) {
    engine::GameObject::Create("GameSpeed").AddComponent<Zanto::GameSpeedController>();
    // Gives the controller a frame to start before the first press.
    h.Step();
    engine::testing::InputInjector input;
    // Two separate presses, each with its own down and up, take the scale from 1 through 1.1 to
    // 1.2.
    input.Key(engine::KeyCode::UpArrow).Key(engine::KeyCode::UpArrow);
    h.Step(input.FramesPending());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.2f);
    input.Key(engine::KeyCode::RightArrow);
    h.Step(input.FramesPending());
    // Compared exactly, unlike the 1.2 above: the default key must leave no rounding remainder
    // from the steps.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(h.Logs().Contains("Adjusted Time scale back to default."));
}
