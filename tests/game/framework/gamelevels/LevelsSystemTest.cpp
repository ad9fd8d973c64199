/*
 * Checks how level progress is loaded, advanced, reported and saved, and how broken level lists
 * are refused. Most tests write a save, call Init with a container of levels and compare the whole
 * record, whose three numbers are the zero-based level index, the highest index won and the number
 * shown to the player. Init must come first, since it supplies the levels and the name of the save
 * file. The fixture tests share static state with the engine (asset root, analytics backend, debug
 * flag), which is set anew for each of them.
 */
#include "game/framework/gamelevels/LevelsSystem.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/Application.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::AnalyticsEvent;
using Zanto::CurrentLevelData;
using Zanto::LevelsSystem;
using Zanto::GameModes::GameModeLevelsContainer;

namespace {

class Levels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/framework/assets");
        // The engine keeps the backend; the pointer is only borrowed for reading the recorded
        // events and is of no use after TearDown.
        analytics = &engine::Analytics::Install<engine::RecordingAnalytics>();
        engine::Application::SetDebugBuild(true);
    }
    // Both settings are static and would otherwise reach tests that don't use this fixture.
    void TearDown() override {
        engine::Analytics::SetBackend(nullptr);
        engine::Assets::SetRoot({});
    }

    // Ten levels with restartOnLevel 3, the numbers that the expected records below rely on.
    std::shared_ptr<const GameModeLevelsContainer> TenLevels() {
        return engine::Assets::Load<GameModeLevelsContainer>("GameModes/TenLevels");
    }
    std::filesystem::path SaveOf(const std::string& name) {
        return h.DataFolder() / "Levels" / (name + ".json");
    }
    void WriteSave(const std::string& name, const std::string& text) {
        // A failed ASSERT leaves just this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(engine::PersistentData::WriteAllText(SaveOf(name), text));
    }
    // An absent file reads as "(missing)", so a comparison fails with a clear text instead of
    // needing its own check.
    std::string ReadSave(const std::string& name) {
        return engine::PersistentData::ReadAllText(SaveOf(name)).value_or("(missing)");
    }

    // A member, so each test gets its own harness along with its fixture object.
    engine::testing::Harness h;
    engine::RecordingAnalytics* analytics = nullptr;
};

} // namespace

// A new record is {0, 0, 1}: indices count from zero, the shown number from one. Init alone leaves
// the disk untouched.
TEST_F(Levels, AFirstRunStartsANewRecordAndWritesItOnlyWhenSaved) {
    LevelsSystem levels;
    levels.Init(TenLevels());
    EXPECT_EQ(levels.Data(), (CurrentLevelData{0, 0, 1}));
    EXPECT_TRUE(h.Logs().Contains("Save for CurrentLevelData doesnt exist. Generating a new one..."));
    EXPECT_FALSE(std::filesystem::exists(SaveOf("TenLevels")));

    ASSERT_TRUE(levels.SaveCurrentLevelData());
    EXPECT_EQ(ReadSave("TenLevels"), R"({"_levelIndex":0,"_highestLevelIndex":0,"_shownLevelIndex":1})");
    EXPECT_EQ(levels.SavePath(),
              engine::PersistentData::DataFolder().generic_string() + "/Levels/TenLevels.json");
    EXPECT_TRUE(h.Logs().Contains("Saved CurrentLevelData at path: " + levels.SavePath()));
    // The write went through a temporary file that is gone now.
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(SaveOf("TenLevels").parent_path()))
        ++files;
    EXPECT_EQ(files, 1);
}

// An absent key becomes 0, not the value of a new record, so the shown number is 0 here and not 1.
TEST_F(Levels, MissingKeysReadAsZeroAndUnknownOnesAreIgnored) {
    WriteSave("TenLevels", R"({"_levelIndex":4,"_coins":9})");
    LevelsSystem levels;
    levels.Init(TenLevels());
    EXPECT_EQ(levels.Data(), (CurrentLevelData{4, 0, 0}));
    EXPECT_TRUE(h.Logs().Contains("Loaded CurrentLevelData at path: " + levels.SavePath()));
}

// 10 is the first index past the ten levels and -1 lies below them. Only the level index is
// replaced, by 3; the highest and shown numbers stay as saved.
TEST_F(Levels, ASavedIndexOutsideTheLevelsFallsBackToTheRestartLevel) {
    for (int saved : {10, 57, -1}) {
        WriteSave("TenLevels", R"({"_levelIndex":)" + std::to_string(saved) +
                                   R"(,"_highestLevelIndex":9,"_shownLevelIndex":60})");
        // Each round must find its own warning, not lines left by the round before.
        h.Logs().Clear();
        LevelsSystem levels;
        levels.Init(TenLevels());
        EXPECT_EQ(levels.Data(), (CurrentLevelData{3, 9, 60})) << saved;
        EXPECT_TRUE(
            h.Logs().Contains(engine::LogLevel::Warning,
                              "Saved level index " + std::to_string(saved) +
                                  " lies outside the 10 levels of TenLevels; continuing on level index 3."));
        EXPECT_NE(levels.CurrentLevel(), nullptr);
    }
}

// An empty list has no restart level to fall back to, so the saved 4 is kept and CurrentLevel
// returns null with an error. Callers have to check for that null.
TEST_F(Levels, WithNoLevelsTheSavedIndexIsKeptAndThereIsNoCurrentLevel) {
    WriteSave("NoLevels", R"({"_levelIndex":4,"_highestLevelIndex":3,"_shownLevelIndex":5})");
    LevelsSystem levels;
    levels.Init(engine::Assets::Load<GameModeLevelsContainer>("GameModes/NoLevels"));
    EXPECT_EQ(levels.Data(), (CurrentLevelData{4, 3, 5}));
    EXPECT_EQ(levels.CurrentLevel(), nullptr);
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Error, "to find the level with index 4: there are 0 levels."));
    levels.IncreaseGameLevelIndex(); // no crash, nothing to index
    EXPECT_EQ(levels.LevelIndex(), 0);
}

// The text breaks off inside a key. Nothing of it is used, not even the readable index 4.
TEST_F(Levels, ACorruptSaveStartsOnANewRecordAndIsKeptAside) {
    WriteSave("TenLevels", R"({"_levelIndex":4,"_high)");
    LevelsSystem levels;
    levels.Init(TenLevels());
    EXPECT_EQ(levels.Data(), (CurrentLevelData{0, 0, 1}));
    EXPECT_TRUE(std::filesystem::exists(SaveOf("TenLevels").string() + ".corrupt"));
}

// A win raises the highest index to the level just won, if that is larger, then moves on. From {9,
// 8, 10} the highest becomes 9, index 10 doesn't exist and becomes 3, and the shown number still
// rises to 11. The shown number never wraps, so it runs ahead of the index.
TEST_F(Levels, WinsAdvanceWrapToTheRestartLevelAndNeverLowerTheHighest) {
    struct Case {
        CurrentLevelData before;
        CurrentLevelData after;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 2}},
        {{9, 8, 10}, {3, 9, 11}}, // the last level wraps to restartOnLevel 3
        {{3, 9, 11}, {4, 9, 12}}, // a replayed earlier level leaves the highest alone
        {{5, 5, 6}, {6, 5, 7}},
    };
    for (const Case& c : cases) {
        WriteSave("TenLevels", engine::ToJsonText(c.before));
        LevelsSystem levels;
        levels.Init(TenLevels());
        levels.IncreaseGameLevelIndex();
        EXPECT_EQ(levels.Data(), c.after) << c.before._levelIndex;
    }
}

// Events carry the shown number, not the index: index 9 is reported as "10". CompleteEvent reports
// the level before advancing, so the following start reports "11", though the index has wrapped to
// 3.
TEST_F(Levels, LevelEventsSendTheShownNumberAndLogInEveryBuild) {
    engine::Application::SetDebugBuild(false);
    WriteSave("TenLevels", R"({"_levelIndex":9,"_highestLevelIndex":8,"_shownLevelIndex":10})");
    LevelsSystem levels;
    levels.Init(TenLevels());

    levels.StartEvent();
    levels.FailEvent();
    EXPECT_EQ(levels.Data(), (CurrentLevelData{9, 8, 10})); // a loss changes nothing
    levels.CompleteEvent();
    levels.StartEvent();
    levels.CustomEvents("Bomb:Level_11");
    // The flag is static, so it is switched back on before the checks.
    engine::Application::SetDebugBuild(true);

    // The third field is true only for a won level; a loss sends the same kind of event with
    // false.
    const std::vector<AnalyticsEvent> expected{
        {AnalyticsEvent::Kind::GameStarted, "10", false, 0.0f},
        {AnalyticsEvent::Kind::GameFinished, "10", false, 0.0f},
        {AnalyticsEvent::Kind::GameFinished, "10", true, 0.0f},
        {AnalyticsEvent::Kind::GameStarted, "11", false, 0.0f},
        {AnalyticsEvent::Kind::CustomEvent, "Bomb:Level_11", false, 0.0f},
    };
    EXPECT_EQ(analytics->Events(), expected);
    EXPECT_EQ(levels.Data(), (CurrentLevelData{3, 9, 11}));

    // Keeps just the Info lines. The comparison is exact, so any further Info line in a non-debug
    // build would fail it.
    std::vector<std::string> lines;
    for (const auto& line : h.Logs().Lines())
        if (line.level == engine::LogLevel::Info) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "<color=#FFEB04FF>Start Level: 10</color>",
                         "<color=#FF0000FF>Fail Level: 10</color>",
                         "<color=#00FF00FF>Complete Level: 10</color>",
                         "<color=#FFEB04FF>Start Level: 11</color>",
                         "<color=#00FF00FF>CUSTOM EVENT: Bomb:Level_11</color>",
                     }));
}

// The setters store what they are given, unlike Init, which corrects a bad index. CurrentLevel
// checks the range instead: 42 gives null, and 9, the last index, gives a level.
TEST_F(Levels, CheatIndicesAreStoredAsGivenButCurrentLevelChecksThem) {
    LevelsSystem levels;
    levels.Init(TenLevels());
    // Compares pointers, which works because loading the same container again yields the same
    // level objects.
    EXPECT_EQ(levels.CurrentLevel(), TenLevels()->Level(0));
    levels.SetCurrentLevelIndex(42);
    levels.SetHighestLevelIndex(-2);
    levels.SetShownLevelIndex(7);
    EXPECT_EQ(levels.Data(), (CurrentLevelData{42, -2, 7}));
    EXPECT_EQ(levels.CurrentLevel(), nullptr);
    levels.SetCurrentLevelIndex(9);
    EXPECT_EQ(levels.CurrentLevel(), TenLevels()->Level(9));
}

// The save file is named after the container, so without one there is no path. The save returns
// false and doesn't even create the folder.
TEST_F(Levels, WithoutAContainerNothingIsWritten) {
    LevelsSystem levels;
    levels.Init(nullptr);
    EXPECT_FALSE(levels.SaveCurrentLevelData());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "CurrentLevelData was not saved"));
    EXPECT_FALSE(std::filesystem::exists(h.DataFolder() / "Levels"));
}

// Uses no fixture, so it sets and clears the asset root itself.
TEST(LevelContainers, ARestartLevelOutsideTheListIsAConfigError) {
    engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/framework/assets");
    try {
        (void)engine::Assets::Load<GameModeLevelsContainer>("Broken/RestartOutOfRange");
        // Reached only if the load didn't throw; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "expected a ConfigError";
    } catch (const engine::ConfigError& e) {
        EXPECT_EQ(e.File(), "Broken/RestartOutOfRange.json");
        EXPECT_EQ(e.Field(), "restartOnLevel");
    }
    engine::Assets::SetRoot({});
}

// A start reads the list of levels, not every level: a listed file that is missing stops the start, one
// that is broken inside stops the game when that level is first played, naming the list's entry.
TEST(LevelContainers, LevelsAreReadWhenFirstPlayedAndTheirErrorsNameTheListsEntry) {
    engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/framework/assets");
    // Runs load and compares the error's file and field exactly, but the message only in part, as
    // it may hold more text around the given words.
    auto expectError = [](auto&& load, const std::string& file, const std::string& field,
                          const std::string& message) {
        try {
            load();
            ADD_FAILURE() << "expected a ConfigError for " << field;
        } catch (const engine::ConfigError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_EQ(e.Field(), field);
            EXPECT_THAT(e.Message(), testing::HasSubstr(message));
        }
    };
    // A missing file is found while the list itself is loaded, before any level is asked for.
    expectError([] { (void)engine::Assets::Load<GameModeLevelsContainer>("Broken/MissingLevel"); },
                "Broken/MissingLevel.json", "gameLevels[1]", "Levels/NoSuchLevel.json: file not found");

    const auto levels = engine::Assets::Load<GameModeLevelsContainer>("Broken/LevelsWithBrokenOnes");
    // The list loads although entries 1 and 2 are broken, and the count includes them.
    ASSERT_EQ(levels->LevelCount(), 3);
    EXPECT_NE(levels->Level(0), nullptr);
    // An index past the end gives null; it isn't a config error, unlike the broken entries below.
    EXPECT_EQ(levels->Level(3), nullptr);
    expectError([&] { (void)levels->Level(1); }, "Broken/LevelsWithBrokenOnes.json", "gameLevels[1]",
                "unknown asset type 'NoSuchLevelType'");
    // This entry names a readable asset of the wrong type, a container where a level belongs. The
    // error still points to the list's entry.
    expectError([&] { (void)levels->Level(2); }, "Broken/LevelsWithBrokenOnes.json", "gameLevels[2]",
                "is a GameModeLevelsContainer asset");
    engine::Assets::SetRoot({});
}
