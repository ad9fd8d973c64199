/*
 * Checks that the cheats window is listed in the shipped window settings and that the cheat button
 * in the level scene opens it with its first tab showing.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/framework/cheats/CheatManager.h"
#include "game/framework/cheats/CheatsWindow.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/framework/windows/WindowSettings.h"

#include <gtest/gtest.h>

TEST(CheatsWindowTemplate, TheShippedWindowSettingsListIt) {
    // The asset root is shared by the whole process, so one left by another test is cleared before
    // the shipped file is loaded.
    engine::Assets::SetRoot({});
    auto settings = engine::Assets::Load<Zanto::WindowSettings>("Settings/Windows/WindowSettings");
    EXPECT_EQ(settings->GetWindowFromType<Zanto::Cheats::CheatsWindow>(), "CheatsWindow");
}

TEST(CheatsWindowTemplate, TheLevelSceneOpensItFromTheCheatButton) {
    engine::testing::Harness h;
    // Set before the launch scene is built, so that whatever depends on it while waking sees a
    // debug build.
    engine::Application::SetDebugBuild(true);
    h.LoadScene("Launch");
    h.Step(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name, "Level");
    auto* manager = Zanto::Cheats::CheatManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->visibleButton->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(manager->topLeftButton->GetGameObject().ActiveSelf());
    // Goes through the button's own click event, so its wiring is tested along with the window.
    manager->visibleButton->OnClick().Invoke();
    h.Step();
    auto* window = Zanto::WindowCreator::Instance->GetWindow<Zanto::Cheats::CheatsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->AllTabs.size(), 3u);
    EXPECT_TRUE(window->AllTabs[0]->TargetParent->ActiveSelf());
    EXPECT_TRUE(h.GetWorld().FatalError().empty());
}
