#include "game/level/manager/GameServiceManager.h"

#include "engine/core/GameObject.h"
#include "game/level/manager/CameraSettings.h"
#include "tests/game/level/LevelSceneKit.h"

#include <gtest/gtest.h>

// The level scene hands its service root the in-level screen and the camera settings, so every gameplay
// part reaches the screen through the root as it reaches the board.
TEST(LevelServiceRootMembers, TheRootKnowsTheInLevelScreenAndTheCameraSettings) {
    levelkit::FixtureAssetsInForce assets;
    engine::testing::Harness h;
    levelkit::StartGame(h);
    const auto& root = Zanto::Vantor::GameServiceManager::Instance;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->VantorInGameScreenWindow(), &levelkit::Screen());
    ASSERT_NE(root->cameraSettings, nullptr);
    EXPECT_EQ(root->cameraSettings.Get(), engine::FindObjectOfType<Zanto::Vantor::CameraSettings>());
    EXPECT_NE(root->cameraSettings->mainCam, nullptr);
}
