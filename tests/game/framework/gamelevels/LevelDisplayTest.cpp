/*
 * Checks the label that shows the player's level number: the shown index from the provider's
 * progression plus an offset, put into a text wrapper. A test first creates a provider if it needs
 * one, then a display, and one frame later reads the label. When the number cannot be shown, the
 * old text must stay and an error must name the cause.
 */
#include "game/framework/gamelevels/LevelDisplay.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using Zanto::LevelDisplay;
using Zanto::GameModes::GameModeProvider;

namespace {

class LevelDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetDebugBuild(true); }

    // A provider whose progression shows `shown` (a fresh install shows 1).
    void Progress(int shown) {
        // The levels system is assigned directly, so no game mode or level list has to be loaded
        // for the display to find a number.
        auto& provider = engine::GameObject::Create("GameModeProvider").AddComponent<GameModeProvider>();
        provider.CurrentLevelsSystem = std::make_unique<Zanto::LevelsSystem>();
        provider.CurrentLevelsSystem->SetShownLevelIndex(shown);
    }
    // A label saying `before` with a display on it; the frame with the first-frame step runs.
    LevelDisplay& Display(const std::string& wrapper, int offset, const std::string& before = "(before)") {
        LevelDisplay* display = nullptr;
        {
            // The scope closes before the frame is stepped, so wrapper and offset are both in
            // place when the display first updates.
            engine::BuildScope scope;
            engine::GameObject& object = engine::GameObject::Create("LevelText");
            object.AddComponent<engine::Label>().SetText(before);
            display = &object.AddComponent<LevelDisplay>();
            display->textWrappper = wrapper;
            display->offset = offset;
        }
        h.Step();
        return *display;
    }
    static std::string Shown(LevelDisplay& display) { return display.text->Text(); }

    engine::testing::Harness h;
};

} // namespace

TEST_F(LevelDisplayTest, ShowsTheShownLevelPlusTheOffsetAndLogsIt) {
    Progress(1);
    EXPECT_EQ(Shown(Display("Level {0}", 1)), "Level 2"); // a fresh install with offset 1
    EXPECT_TRUE(h.Logs().Contains("Updated LevelDisplay with level: 2"));
    EXPECT_EQ(Shown(Display("{0}. Stufe", 0)), "1. Stufe");
    EXPECT_EQ(Shown(Display("Next", 0)), "Next"); // a wrapper without the number is still set
}

TEST_F(LevelDisplayTest, TheDefaultWrapperIsLevelAndANearLimitNumberDoesNotWrap) {
    // The largest int plus an offset of 1 only gives 2147483648 if the sum is made in a wider
    // type.
    Progress(INT_MAX);
    LevelDisplay* display = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject& object = engine::GameObject::Create("LevelText");
        object.AddComponent<engine::Label>();
        // The wrapper is not touched, unlike in Display(), because the default text is what is
        // being checked.
        display = &object.AddComponent<LevelDisplay>();
        display->offset = 1;
    }
    h.Step();
    EXPECT_EQ(Shown(*display), "Level 2147483648");
}

// The order matters: the first display has to run before Progress() creates a provider.
TEST_F(LevelDisplayTest, WhatCannotBeShownLeavesTheLabelAndSaysWhy) {
    // No progression yet.
    EXPECT_EQ(Shown(Display("Level {0}", 0)), "(before)");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Missing reference of: GameModeProvider."));

    Progress(3);
    EXPECT_EQ(Shown(Display("Level {1}", 0)), "(before)"); // names a second value
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "textWrappper placeholder {1} but only 1"));
    // Covers both displays above, since the log has not been cleared: neither may claim an update.
    EXPECT_FALSE(h.Logs().Contains("Updated LevelDisplay"));

    // Without a Label on the object the display has nothing to write to, which must be reported
    // too.
    engine::GameObject::Create("NoLabel").AddComponent<LevelDisplay>();
    h.Step();
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Missing reference of: LevelDisplay.text."));
}
