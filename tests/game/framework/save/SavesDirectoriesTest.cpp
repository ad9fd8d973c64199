/*
 * Checks how save paths are derived from the data folder and which folders get created when the
 * component wakes. The first test wakes a component and compares its path fields, the log and the
 * disk; the second uses only the static path functions, which need no component. Both take the
 * harness's data folder as root and expect directory paths to end in a slash. An unknown kind or
 * an unusable name gives an empty path.
 */
#include "game/framework/save/SavesDirectories.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"

#include <filesystem>
#include <gtest/gtest.h>

using Zanto::SavesDirectories;
using Zanto::SaveType;

TEST(SavesDirectories, WakingFixesTheFivePathsAndCreatesTheMissingFolders) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    const std::string root = h.DataFolder().generic_string();
    // One folder exists beforehand, so its absence from the log below shows that only missing
    // folders are created and reported.
    std::filesystem::create_directories(h.DataFolder() / "Levels");

    // With no BuildScope open the component wakes inside AddComponent, so its paths can be read
    // without a step.
    auto& saves = engine::GameObject::Create("Saves").AddComponent<SavesDirectories>();
    EXPECT_EQ(saves.EconomyPath, root + "/Economy/");
    EXPECT_EQ(saves.LevelsPath, root + "/Levels/");
    EXPECT_EQ(saves.TokenPath, root + "/Token/");
    EXPECT_EQ(saves.HapticsPath, root + "/Haptics/");
    EXPECT_EQ(saves.OnboardingsPath, root + "/Onboardings/");
    std::vector<std::string> created;
    for (const auto& line : h.Logs().Lines())
        created.push_back(line.text);
    // The whole log is compared, so the order of creation counts and an extra line would fail the
    // test.
    EXPECT_EQ(created, (std::vector<std::string>{
                           "Created save directory for path: " + root + "/Economy/",
                           "Created save directory for path: " + root + "/Token/",
                           "Created save directory for path: " + root + "/Haptics/",
                           "Created save directory for path: " + root + "/Onboardings/",
                       }));
    for (const char* folder : {"Economy", "Levels", "Token", "Haptics", "Onboardings"})
        EXPECT_TRUE(std::filesystem::is_directory(h.DataFolder() / folder)) << folder;
}

TEST(SavesDirectories, PathsFollowTheRuleAndRefuseWhatCouldNotBeASaveFile) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    const std::string root = h.DataFolder().generic_string();
    EXPECT_EQ(SavesDirectories::GetPathByType(SaveType::Levels, "MainLevels"),
              root + "/Levels/MainLevels.json");
    EXPECT_EQ(SavesDirectories::GetPathByType(SaveType::Token, "UserToken"), root + "/Token/UserToken.json");
    EXPECT_EQ(SavesDirectories::PathFromType(SaveType::Onboardings), root + "/Onboardings/");

    EXPECT_EQ(SavesDirectories::PathFromType(static_cast<SaveType>(7)), "");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Failed to get path for type: 7"));
    // An unknown kind must not turn into a bare "name.json" in the working directory.
    EXPECT_EQ(SavesDirectories::GetPathByType(static_cast<SaveType>(7), "MainLevels"), "");
    // A name must be a plain file name: empty, a parent step and both kinds of slash are refused.
    for (const char* name : {"", "..", "../escape", "a/b", "a\\b"})
        EXPECT_EQ(SavesDirectories::GetPathByType(SaveType::Economy, name), "") << name;

    // A data folder that already ends in a slash must not give a doubled one before "Levels".
    engine::PersistentData::SetDataFolder(h.DataFolder().string() + "/");
    EXPECT_EQ(SavesDirectories::PathFromType(SaveType::Levels), root + "/Levels/");
    // The folder is set through a static call, so the earlier form is put back by hand.
    engine::PersistentData::SetDataFolder(h.DataFolder());
}
