/*
 * Plays the start and end of a level through the level manager and checks what each leaves behind:
 * the game state, the shown level number, the analytics events and the log lines. A small scene
 * wakes the services together, and loading it already starts level 1 in the Play state. The tests
 * then end the level by hand, sometimes after setting the time played, and compare the recorded
 * events in order.
 */
#include "game/level/manager/VantorLevelManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/save/SavesDirectories.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::AnalyticsEvent;
using engine::GameObject;
using Zanto::GameState;
using Zanto::GameStateProvider;
using Zanto::Vantor::VantorLevelManager;

namespace {

class LevelLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/framework/assets");
        analytics = &engine::Analytics::Install<engine::RecordingAnalytics>();
        // Built as a scene so every service wakes with its designer fields already set.
        engine::Scenes::Register("LevelLifecycleFixture", [] {
            GameObject::Create("Saves").AddComponent<Zanto::SavesDirectories>();
            auto& provider =
                GameObject::Create("Provider").AddComponent<Zanto::GameModes::GameModeProvider>();
            // The levels system that SetUp reads from the provider after loading comes with this
            // mode, so the mode is assigned while the scene is being built.
            provider.defaultGameMode =
                engine::Assets::Load<Zanto::GameModes::GameMode>("GameModes/Fixture");
            // Its first frame would load the mode's scene; this test stays in this one.
            provider.SetEnabled(false);
            GameObject::Create("States").AddComponent<GameStateProvider>();
            GameObject::Create("LevelManager").AddComponent<VantorLevelManager>();
        });
        // The Instance pointers below are read after this call because the scene's objects are
        // created during the load.
        h.LoadScene("LevelLifecycleFixture");
        states = GameStateProvider::Instance.Get();
        manager = static_cast<VantorLevelManager*>(Zanto::LevelManager::Instance.Get());
        levels = Zanto::GameModes::GameModeProvider::Instance->CurrentLevelsSystem.get();
    }
    // The analytics backend and the asset root are global, so they are put back for the tests that
    // run next.
    void TearDown() override {
        engine::Analytics::SetBackend(nullptr);
        engine::Assets::SetRoot({});
    }

    // Keeps the log's own order, which lets a test address the start line as the first and the end
    // line as the last. A line that held two of the keys would be listed twice.
    std::vector<std::string> LevelLines() {
        std::vector<std::string> lines;
        for (const auto& line : h.Logs().Lines())
            for (const char* key : {"Start Level: ", "Complete Level: ", "Fail Level: ", "CUSTOM EVENT: "})
                if (line.text.find(key) != std::string::npos) lines.push_back(line.text);
        return lines;
    }

    engine::testing::Harness h;
    engine::RecordingAnalytics* analytics = nullptr;
    GameStateProvider* states = nullptr;
    VantorLevelManager* manager = nullptr;
    Zanto::LevelsSystem* levels = nullptr;
};

TEST_F(LevelLifecycle, AWinSendsPlayTimeThenCompletionWithTheNumberOfTheLevelJustPlayed) {
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(states->CurrentState, GameState::Play);
    // The fraction is dropped and the rest split: 125 whole seconds are 2 minutes and 5 seconds.
    manager->timePassed = 125.9f;
    manager->LevelCompleted();
    manager->LevelCompleted(); // a second end in the same scene does nothing

    EXPECT_EQ(states->CurrentState, GameState::Win);
    // The win has moved the shown level on to 2, yet the events below still carry 1, the level
    // that was played.
    EXPECT_EQ(levels->ShownLevelIndex(), 2);
    EXPECT_EQ(analytics->CustomEvents(), std::vector<std::string>{"TimePlayed:Level_1:Minutes_2:Seconds_5"});
    using Kind = AnalyticsEvent::Kind;
    // Compares the whole list, so it also proves the order, play time before the finish, and that
    // the second LevelCompleted added nothing.
    EXPECT_EQ(analytics->Events(),
              (std::vector<AnalyticsEvent>{{Kind::GameStarted, "1", false, 0},
                                           {Kind::CustomEvent, "TimePlayed:Level_1:Minutes_2:Seconds_5", false, 0},
                                           {Kind::GameFinished, "1", true, 0}}));
    const std::vector<std::string> lines = LevelLines();
    ASSERT_EQ(lines.size(), 4u); // start, the caller's and the sender's custom event lines, complete
    EXPECT_NE(lines[0].find("Start Level: 1"), std::string::npos);
    EXPECT_NE(lines[3].find("Complete Level: 1"), std::string::npos);
}

TEST_F(LevelLifecycle, AFailSendsNoPlayTimeAndDoesNotAdvance) {
    manager->LevelFailed();
    // Whichever end comes first wins: the state stays Lose and the shown level stays 1.
    manager->LevelCompleted(); // the level already ended
    EXPECT_EQ(states->CurrentState, GameState::Lose);
    EXPECT_EQ(levels->ShownLevelIndex(), 1);
    EXPECT_TRUE(analytics->CustomEvents().empty());
    const std::vector<std::string> lines = LevelLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("Fail Level: 1"), std::string::npos);
}

TEST_F(LevelLifecycle, PlayTimeCountsOnlyWhileTheStateIsExactlyPlay) {
    h.StepSeconds(1.0);
    states->ChangeGameState(GameState::Pause);
    h.StepSeconds(2.0);
    states->ChangeGameState(GameState::Play);
    h.StepSeconds(0.5);
    // 1.0 s before the pause and 0.5 s after it count, the 2.0 s between do not. The tolerance
    // leaves room for whole frames.
    EXPECT_NEAR(manager->TimePassed(), 1.5f, 0.05f);
}

TEST_F(LevelLifecycle, PlayTimeUnderAMinuteKeepsItsSeconds) {
    // Just under the minute must give 0 minutes and 59 seconds; rounding to the nearest second
    // would give 60.
    manager->timePassed = 59.99f;
    manager->LevelCompleted();
    EXPECT_EQ(analytics->CustomEvents(), std::vector<std::string>{"TimePlayed:Level_1:Minutes_0:Seconds_59"});
}

} // namespace
