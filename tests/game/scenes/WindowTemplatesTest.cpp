/*
 * Loads the shipped window settings from the assets and checks that they pass validation and map
 * the plain window type to its name.
 */
#include "engine/storage/Assets.h"
#include "game/framework/windows/Window.h"
#include "game/framework/windows/WindowSettings.h"

#include <gtest/gtest.h>

TEST(WindowTemplates, TheShippedWindowSettingsLoadAndFindThePlainWindow) {
    engine::Assets::SetRoot({});
    auto settings = engine::Assets::Load<Zanto::WindowSettings>("Settings/Windows/WindowSettings");
    EXPECT_EQ(settings->GetWindowFromType<Zanto::Window>(), "Window");
    EXPECT_NO_THROW(settings->Validate());
}
