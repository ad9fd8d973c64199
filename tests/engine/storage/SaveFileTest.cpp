/*
 * Checks loading and saving one record per file. LoadRecord gives back a usable record in all
 * cases tried here, and the tests tell those cases apart by what happens to the file and the log.
 * A missing file is silent, a corrupt one is renamed with its bytes kept and an error is logged,
 * and one that cannot be read is logged but stays in place.
 */
#include "engine/storage/SaveFile.h"

#include "engine/log/Log.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

using engine::PersistentData;
using engine::SaveFile;
using testsupport::TempFolder;

namespace {

// The unnamed namespace keeps this type apart from the LevelProgress in the JsonRecord test,
// should both be linked into one program. The default 1 of _shownLevelIndex lets a test tell real
// defaults from zeroed memory.
struct LevelProgress {
    int _levelIndex = 0;
    int _highestLevelIndex = 0;
    int _shownLevelIndex = 1;
    VANTOR_RECORD(LevelProgress, _levelIndex, _highestLevelIndex, _shownLevelIndex)
};

} // namespace

TEST(SaveFile, RoundTripsAndMissingFileReadsAsDefaults) {
    TempFolder temp;
    engine::LogCapture capture;
    const auto file = temp / "Levels" / "MainLevels.json";

    LevelProgress fresh = SaveFile::LoadRecord<LevelProgress>(file);
    EXPECT_EQ(fresh._shownLevelIndex, 1);
    EXPECT_FALSE(PersistentData::Exists(file));
    // A missing file is the normal state before the first save, so not a single line is logged.
    EXPECT_TRUE(capture.Lines().empty());

    fresh._levelIndex = 3;
    // The folder Levels is created on the way, as nothing has made it before.
    ASSERT_TRUE(SaveFile::SaveRecord(file, fresh));
    EXPECT_EQ(PersistentData::ReadAllText(file),
              R"({"_levelIndex":3,"_highestLevelIndex":0,"_shownLevelIndex":1})");
    EXPECT_EQ(SaveFile::LoadRecord<LevelProgress>(file)._levelIndex, 3);
}

TEST(SaveFile, CorruptFileIsMovedAsideWithItsBytesAndDefaultsAreUsed) {
    // Besides empty, cut-off and binary content, this covers valid JSON that is not an object and
    // an object with a brace too many. The escape \x02 ends before the g because g is no hex
    // digit; a following letter from a to f would be swallowed by it.
    const char* corrupt[] = {"", "{\"_levelIndex\":4", "\x01\x02garbage", "[1,2,3]", "12", "{\"a\":1}}"};
    for (const char* bytes : corrupt) {
        // A new folder per pass keeps the plain .corrupt name free; in a shared one the second
        // file would become .corrupt.1.
        TempFolder temp;
        engine::LogCapture capture;
        const auto file = temp / "Coins.json";
        ASSERT_TRUE(PersistentData::WriteAllText(file, bytes));

        LevelProgress loaded = SaveFile::LoadRecord<LevelProgress>(file);
        EXPECT_EQ(loaded._levelIndex, 0) << bytes;
        EXPECT_EQ(loaded._shownLevelIndex, 1) << bytes;
        EXPECT_FALSE(PersistentData::Exists(file)) << bytes;
        EXPECT_EQ(PersistentData::ReadAllText(temp / "Coins.json.corrupt"), bytes);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, file.string())) << bytes;
    }
}

TEST(SaveFile, ASecondCorruptFileDoesNotOverwriteTheFirst) {
    TempFolder temp;
    const auto file = temp / "Coins.json";
    for (const char* bytes : {"first bad", "second bad", "third bad"}) {
        ASSERT_TRUE(PersistentData::WriteAllText(file, bytes));
        // The returned defaults do not matter here. The load is called for its side effect of
        // moving the file, which frees the name for the next pass.
        SaveFile::LoadRecord<LevelProgress>(file);
    }
    EXPECT_EQ(PersistentData::ReadAllText(temp / "Coins.json.corrupt"), "first bad");
    EXPECT_EQ(PersistentData::ReadAllText(temp / "Coins.json.corrupt.1"), "second bad");
    EXPECT_EQ(PersistentData::ReadAllText(temp / "Coins.json.corrupt.2"), "third bad");

    // The game then saves over the freed name as usual.
    ASSERT_TRUE(SaveFile::SaveRecord(file, LevelProgress{5, 5, 6}));
    EXPECT_EQ(SaveFile::LoadRecord<LevelProgress>(file)._levelIndex, 5);
}

TEST(SaveFile, UnreadableFileIsNotTreatedAsCorrupt) {
    TempFolder temp;
    engine::LogCapture capture;
    // A folder under the save's name cannot be read; it must stay where it is.
    std::filesystem::create_directories(temp / "Odd.json");
    EXPECT_EQ(SaveFile::LoadRecord<LevelProgress>(temp / "Odd.json")._shownLevelIndex, 1);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "Odd.json"));
    // A failed read says nothing about the content, so a good save must not be renamed as if it
    // were broken.
    EXPECT_FALSE(PersistentData::Exists(temp / "Odd.json.corrupt"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Could not read"));
}
