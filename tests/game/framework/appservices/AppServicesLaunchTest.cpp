/*
 * Starts the game from its launch scene under a fixed clock and checks what is left once the level
 * scene has taken over. The services must still have their instances, the first run must have
 * written its preferences and files, and losing focus must schedule one notification. The exact
 * date texts depend on the clock being fixed before the scene loads.
 */
#include "engine/core/Application.h"
#include "engine/device/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/services/LocalNotifications.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/framework/appservices/DifficultyProvider.h"
#include "game/framework/appservices/GameManager.h"
#include "game/framework/appservices/SaveManager.h"
#include "game/framework/haptics/HapticsProvider.h"
#include "game/framework/notifications/NotificationSystem.h"
#include "game/framework/usertoken/UserTokenProvider.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

TEST(AppServicesLaunch, TheLaunchSceneStartsTheAppServicesAndTheyOutliveTheSceneSwitch) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    engine::LocalNotifications::Reload();
    engine::Clock::SetFixed(engine::Clock::FromUtc({2024, 2, 1, 12, 0, 0, 0}), std::chrono::minutes(0));
    h.LoadScene("Launch");
    h.Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Level");

    // Looked up only after the level has become the active scene, so a service that went away with
    // the launch scene and cleared its instance would fail here.
    ASSERT_NE(Zanto::GameManager::Instance, nullptr);
    ASSERT_NE(Zanto::SaveManager::Instance, nullptr);
    ASSERT_NE(Zanto::UserTokenProvider::Instance, nullptr);
    ASSERT_NE(Zanto::HapticsProvider::Instance, nullptr);
    ASSERT_NE(Zanto::NotificationSystem::Instance, nullptr);
    ASSERT_NE(Zanto::DifficultyProvider::Instance, nullptr);
    EXPECT_TRUE(h.Logs().Contains("[SAVE] Loading."));
    EXPECT_EQ(engine::Preferences::GetString("INSTALL_DATE"), "Thursday, 01 February 2024 12:00:00");
    // The first eight characters of the identifier are random, so only the rest is compared: an
    // underscore and the install time down to the minute.
    EXPECT_EQ(engine::Preferences::GetString("PLAYER_ID").substr(8), "_Thursday, 01 February 2024 12:00");
    EXPECT_TRUE(engine::PersistentData::Exists(h.DataFolder() / "Token/UserToken.json"));
    EXPECT_EQ(engine::PersistentData::ReadAllText(h.DataFolder() / "Haptics/HapticsData.json").value_or(""),
              R"({"IsEnabled":false})");

    h.GetWorld().RaiseFocus(false);
    ASSERT_EQ(engine::LocalNotifications::Scheduled().size(), 1u);
    // The clock stands at 12:00, so the notification is due six hours after the focus was lost.
    EXPECT_EQ(engine::LocalNotifications::Scheduled()[0].fireTime, "2024-02-01T18:00:00");
    EXPECT_TRUE(h.GetWorld().FatalError().empty());

    engine::Clock::UseSystemClock();
    engine::LocalNotifications::Reload();
}

} // namespace
