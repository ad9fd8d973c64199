/*
 * Drives Preferences through its static calls and compares both the values read back and the exact
 * text of preferences.json. Outside a Batch a change is on disk when the call returns; Reload then
 * makes the next reads come from the file, which proves that a value was really saved. The state
 * is shared by the whole process, so each test creates its TempFolder before the first call, to
 * get a data folder of its own.
 */
#include "engine/storage/Preferences.h"

#include "engine/log/Log.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/TempFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using engine::PersistentData;
using engine::Preferences;
using testsupport::TempFolder;

TEST(Preferences, ValuesPersistAcrossReload) {
    TempFolder temp;
    EXPECT_EQ(Preferences::GetInt("SoundOn", 1), 1);
    // Reading with a default neither stores the key nor creates the file.
    EXPECT_FALSE(Preferences::HasKey("SoundOn"));
    EXPECT_FALSE(PersistentData::Exists(Preferences::FilePath()));

    Preferences::SetInt("SoundOn", 0);
    Preferences::SetFloat("Volume", 0.3f);
    Preferences::SetFloat("Whole", 2.0f);
    Preferences::SetString("PlayerName", "Ada \"the\" player");
    // Keys stand in the order they were set. 0.3f is written as 0.3, not with the digits it gets
    // when widened to double, and 2.0 keeps its fraction, so it stays a float and GetInt below
    // refuses it.
    EXPECT_EQ(PersistentData::ReadAllText(temp / "preferences.json"),
              R"({"SoundOn":0,"Volume":0.3,"Whole":2.0,"PlayerName":"Ada \"the\" player"})");

    Preferences::Reload();
    EXPECT_TRUE(Preferences::HasKey("SoundOn"));
    EXPECT_EQ(Preferences::GetInt("SoundOn", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("Volume", 1), 0.3f);
    EXPECT_EQ(Preferences::GetFloat("Whole", 1), 2.0f);
    EXPECT_EQ(Preferences::GetString("PlayerName"), "Ada \"the\" player");

    // Another type under a key reads as the default; an int is a fine float.
    EXPECT_EQ(Preferences::GetInt("Whole", -1), -1);
    EXPECT_EQ(Preferences::GetInt("PlayerName", -1), -1);
    // The stored 0 is converted; the default 5 would mean that the int was refused.
    EXPECT_EQ(Preferences::GetFloat("SoundOn", 5), 0.0f);
    EXPECT_EQ(Preferences::GetString("SoundOn", "none"), "none");
}

TEST(Preferences, DeleteKeyAndDeleteAllPersist) {
    TempFolder temp;
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    Preferences::DeleteKey("never-there");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    Preferences::DeleteAll();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("b"));
    // The file stays and holds an empty object.
    EXPECT_EQ(PersistentData::ReadAllText(temp / "preferences.json"), "{}");
}

TEST(Preferences, ChangesInABatchReachTheFileTogetherWhenTheLastBatchEnds) {
    TempFolder temp;
    Preferences::SetString("Id", "old");
    {
        // Batches nest: the end of inner writes nothing while outer is open, so the file changes
        // once, when outer ends.
        const Preferences::Batch outer;
        Preferences::SetString("Id", "new");
        {
            const Preferences::Batch inner;
            Preferences::SetString("Since", "today");
        }
        // Read back at once, but not written yet: a kill here keeps the old pair.
        EXPECT_EQ(Preferences::GetString("Since"), "today");
        EXPECT_EQ(PersistentData::ReadAllText(temp / "preferences.json"), R"({"Id":"old"})");
    }
    EXPECT_EQ(PersistentData::ReadAllText(temp / "preferences.json"), R"({"Id":"new","Since":"today"})");
}

TEST(Preferences, FollowTheDataFolder) {
    TempFolder first;
    Preferences::SetInt("level", 3);
    {
        TempFolder second;
        EXPECT_FALSE(Preferences::HasKey("level"));
        Preferences::SetInt("level", 8);
    }
    // No Reload is needed: when second goes out of scope the first folder is current again, and
    // its 3 is read rather than the 8.
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST(Preferences, CorruptFileIsMovedAsideAndStartsEmpty) {
    TempFolder temp;
    // The text stops after a comma with no closing brace, so it cannot be parsed.
    ASSERT_TRUE(PersistentData::WriteAllText(temp / "preferences.json", "{\"SoundOn\":0,"));
    engine::LogCapture capture;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("SoundOn", 1), 1);
    EXPECT_EQ(PersistentData::ReadAllText(temp / "preferences.json.corrupt"), "{\"SoundOn\":0,");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "preferences.json"));

    // After the bad file is moved aside, saving works as usual under the old name.
    Preferences::SetInt("SoundOn", 0);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("SoundOn", 1), 0);
}

TEST(Preferences, NonFiniteFloatIsRefusedAndTheOldValueKept) {
    TempFolder temp;
    Preferences::SetFloat("Volume", 0.5f);
    engine::LogCapture capture;
    // JSON has no notation for NaN or infinity, so neither could be read back from the file.
    Preferences::SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("Volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(capture.Count("non-finite"), 2);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
}

TEST(Preferences, HandEditedEntriesOfOtherShapesSurviveAWrite) {
    TempFolder temp;
    ASSERT_TRUE(
        PersistentData::WriteAllText(temp / "preferences.json", R"({"list":[1,2],"big":5000000000})"));
    Preferences::Reload();
    // 5000000000 is above the int maximum of 2147483647, so the default 7 comes back instead of a
    // truncated number.
    EXPECT_EQ(Preferences::GetInt("big", 7), 7);
    EXPECT_TRUE(Preferences::HasKey("list"));
    Preferences::SetInt("x", 1);
    // A write puts out the whole object, so entries that no getter can return must be carried
    // along unchanged; x goes last.
    EXPECT_EQ(PersistentData::ReadAllText(temp / "preferences.json"),
              R"({"list":[1,2],"big":5000000000,"x":1})");
}
