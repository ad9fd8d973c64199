/*
 * Plays a level to its end with a pause in the middle and reads the played time from the analytics
 * event sent on completion. The recording backend and the asset root are set before the scene is
 * loaded, because the scene callback already loads an asset. Both are global, so the test resets
 * them when it is done.
 */
#include "game/level/pause/PauseController.h"

#include "engine/analytics/Analytics.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/level/manager/VantorLevelManager.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Paused seconds are no play time: 10.2 s of play, 5 s paused and 10.2 s more make a 20 s level.
TEST(PausePlayTime, PausedSecondsAreNotPlayed) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/framework/assets");
    auto& analytics = engine::Analytics::Install<engine::RecordingAnalytics>();
    engine::Scenes::Register("PausePlayTimeFixture", [] {
        GameObject::Create("Saves").AddComponent<Zanto::SavesDirectories>();
        auto& provider = GameObject::Create("Provider").AddComponent<Zanto::GameModes::GameModeProvider>();
        provider.defaultGameMode = engine::Assets::Load<Zanto::GameModes::GameMode>("GameModes/Fixture");
        provider.SetEnabled(false);
        GameObject::Create("States").AddComponent<Zanto::GameStateProvider>();
        GameObject::Create("LevelManager").AddComponent<Zanto::Vantor::VantorLevelManager>();
        GameObject::Create("PauseController").AddComponent<Zanto::Vantor::Pause::PauseController>();
    });
    h.LoadScene("PausePlayTimeFixture");
    auto& pause = *Zanto::Vantor::Pause::PauseController::Instance;
    // The cast is unchecked and holds because the fixture scene creates a VantorLevelManager as
    // its level manager.
    auto* manager = static_cast<Zanto::Vantor::VantorLevelManager*>(Zanto::LevelManager::Instance.Get());

    h.StepSeconds(10.2);
    pause.SetIsPaused(true);
    h.StepSeconds(5.0);
    pause.SetIsPaused(false);
    h.StepSeconds(10.2);
    manager->LevelCompleted();
    // Play adds up to 20.4 s and is reported as 20; with the pause counted it would be 25.4 s. The
    // spare 0.4 s keeps small frame errors from dropping the result to 19. Comparing the whole
    // list also proves that just one event was sent.
    EXPECT_EQ(analytics.CustomEvents(), std::vector<std::string>{"TimePlayed:Level_1:Minutes_0:Seconds_20"});

    engine::Analytics::SetBackend(nullptr);
    engine::Assets::SetRoot({});
}

} // namespace
