/*
 * Drives the game speed controller with simulated developer keys and checks the time scale and the
 * log line after each step. The fixture installs a key source that reads its own set of keys, and
 * Press fills that set for exactly one frame. The scale starts at 1, moves by a tenth for each up
 * or down arrow, stops at 0, and returns to 1 on the right arrow.
 */
#include "game/framework/appservices/GameSpeedController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/appservices/DeveloperKeys.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using Zanto::DeveloperKey;
using Zanto::DeveloperKeys;

namespace {

class GameSpeedControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        DeveloperKeys::SetSource([this](DeveloperKey key) { return down.count(key) > 0; });
        engine::GameObject::Create("GameSpeed").AddComponent<Zanto::GameSpeedController>();
        h.Step(); // started
    }
    // The installed source captures this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { DeveloperKeys::SetSource(nullptr); }

    // One frame with these keys going down.
    void Press(std::set<DeveloperKey> keys) {
        down = std::move(keys);
        h.Step();
        // Left in place, the keys would still read as down in any later frame that is stepped
        // directly.
        down.clear();
    }

    engine::testing::Harness h;
    std::set<DeveloperKey> down;
};

TEST_F(GameSpeedControllerTest, ArrowStepsAccumulateAndTheDefaultKeyGivesExactlyOne) {
    Press({DeveloperKey::UpArrow});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.1f);
    Press({DeveloperKey::UpArrow});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.2f);
    EXPECT_TRUE(h.Logs().Contains("Adjusted Time scale to 1.1"));
    EXPECT_TRUE(h.Logs().Contains("Adjusted Time scale to 1.2"));
    Press({DeveloperKey::RightArrow});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(h.Logs().Contains("Adjusted Time scale back to default."));

    // All three in one frame: up, down, then back to the default.
    Press({DeveloperKey::UpArrow, DeveloperKey::DownArrow, DeveloperKey::RightArrow});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // One line from the single press above and one from the combined frame.
    EXPECT_EQ(h.Logs().Count("Adjusted Time scale back to default."), 2);
}

// Each step lands on the tenth asked for, and the line writes it as such.
TEST_F(GameSpeedControllerTest, StepsDownWriteEveryTenthWithoutFloatNoise) {
    const char* lines[] = {"0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0"};
    for (const char* shown : lines) {
        h.Logs().Clear();
        Press({DeveloperKey::DownArrow});
        EXPECT_EQ(h.Logs().Count(std::string("Adjusted Time scale to ") + shown), 1) << shown;
        // Accumulated float error would show up as something like 0.79999995 in place of 0.8,
        // which the "99" catches.
        EXPECT_FALSE(h.Logs().Contains("99")) << shown;
    }
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(GameSpeedControllerTest, RepeatedDecreasesStopTheGameButNeverGoBelowZero) {
    // Ten presses reach 0 and the other five push against the floor.
    for (int i = 0; i < 15; ++i)
        Press({DeveloperKey::DownArrow});
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(h.Logs().Contains("Adjusted Time scale to 0"));
    EXPECT_FALSE(h.Logs().Contains("Adjusted Time scale to -"));
    Press({DeveloperKey::UpArrow});
    // A full tenth after a single press shows that the five surplus presses were not stored up as
    // a debt.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
}

TEST_F(GameSpeedControllerTest, WithNoKeyPressedNothingChanges) {
    DeveloperKeys::SetSource(nullptr);
    // The key is in the set, but with the source removed nothing reads it.
    down = {DeveloperKey::UpArrow};
    h.Step(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
