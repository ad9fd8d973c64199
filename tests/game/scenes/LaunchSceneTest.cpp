/*
 * Covers startup: the launch scene creates the long-lived services, a new player passes through
 * Home to the first level, and level progress is written when the game quits. The currency store
 * also has to be created ahead of the timed grants, because they pay into it as they wake.
 */
#include "game/scenes/LaunchScene.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/framework/economy/CurrenciesOverTimeProvider.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/economy/CurrencyOverTimeController.h"
#include "game/framework/gamemode/GameModeLevelsProvider.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/framework/scenemanagement/SceneAppManager.h"
#include "game/framework/windows/WindowCreator.h"

#include <filesystem>
#include "game/framework/gamelevels/LevelManager.h"

#include <gtest/gtest.h>

using Zanto::GameModes::GameModeProvider;

TEST(LaunchScene, IsBuildIndexZeroAndItsShippedGameModeLoads) {
    EXPECT_EQ(engine::Scenes::BuildIndexOf("Launch"), 0);
    auto mode = Zanto::LaunchScene::LoadDefaultGameMode();
    EXPECT_EQ(mode->Name(), "Vantor");
    EXPECT_EQ(mode->sceneToLoad->Name, "Home");
    // The scene name comes from an asset while scenes are registered in code, so this catches a
    // name that no scene answers to.
    EXPECT_TRUE(engine::Scenes::Exists(mode->sceneToLoad->Name));
    EXPECT_EQ(mode->levelManager, "VantorLevelManager");
}

TEST(LaunchScene, StartsTheServicesLoadsTheLevelSceneAndSavesOnQuit) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    // Starts from 30 so that reading 60 later proves startup changed it.
    engine::Device::SetTargetFrameRate(30);
    h.LoadScene("Launch");
    // No step has run yet, so the services must be up by the time LoadScene returns.
    EXPECT_NE(Zanto::SavesDirectories::Instance, nullptr);
    EXPECT_NE(GameModeProvider::Instance, nullptr);
    EXPECT_NE(Zanto::SceneAppManager::Instance, nullptr);
    EXPECT_NE(Zanto::GameModes::GameModeLevelsProvider::Instance, nullptr);
    EXPECT_NE(Zanto::GameStateProvider::Instance, nullptr);
    EXPECT_NE(Zanto::WindowCreator::Instance, nullptr);
    ASSERT_NE(Zanto::Economy::CurrencyManager::Instance, nullptr);
    // The test writes no balance beforehand, so 50 is what a new player starts with.
    EXPECT_EQ(Zanto::Economy::CurrencyManager::Instance->GetAmountOf(Zanto::Economy::Currency::Coins), 50);
    EXPECT_TRUE(h.Logs().Contains("Game mode selected was: <color=#00FF00FF>Vantor</color>"));

    // Home first; a new player is sent on to the level from there.
    h.Step(4);
    EXPECT_EQ(engine::Device::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Device::NeverSleep());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Level");
    EXPECT_NE(Zanto::LevelManager::Instance, nullptr);
    EXPECT_TRUE(h.GetWorld().FatalError().empty());

    // Quitting has to leave the save on disk. A missing file reads as empty text and fails the
    // comparison.
    h.GetWorld().RaiseQuit();
    EXPECT_EQ(engine::PersistentData::ReadAllText(h.DataFolder() / "Levels/VantorLevels.json").value_or(""),
              R"({"_levelIndex":0,"_highestLevelIndex":0,"_shownLevelIndex":1})");
}

TEST(LaunchScene, TheStoreWakesBeforeTheTimedGrantsByCreationOrder) {
    // Both wake at order 0, so only the launch scene's creation order puts the store first; the timed
    // grants add their catch-up through it as they wake.
    EXPECT_EQ(Zanto::Economy::CurrencyOverTimeController::ExecutionOrder, 0);
    EXPECT_EQ(engine::ExecutionOrderOf<Zanto::Economy::CurrencyManager>(), 0);
    engine::testing::Harness h;
    h.LoadScene("Launch");
    ASSERT_NE(Zanto::Economy::CurrencyManager::Instance, nullptr);
    ASSERT_NE(Zanto::Economy::CurrenciesOverTimeProvider::Instance, nullptr);
    // Instance IDs serve as the record of creation order: the lower one belongs to the object made
    // first.
    EXPECT_LT(Zanto::Economy::CurrencyManager::Instance->GetGameObject().GetInstanceID(),
              Zanto::Economy::CurrenciesOverTimeProvider::Instance->GetGameObject().GetInstanceID());
}
