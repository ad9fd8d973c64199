#include "engine/storage/PersistentData.h"

#include "engine/log/Log.h"
#include "engine/storage/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using engine::PersistentData;
using testsupport::TempFolder;

namespace {

// Counts the direct entries, folders included, without going deeper. The folder must exist, as
// this directory_iterator constructor throws otherwise.
int FilesIn(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable for the scope. The old value is copied into a string first,
    // because setenv may invalidate the pointer getenv returned.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Just the pointer is kept and the destructor uses it again, so the name must outlive this
    // object, as a string literal does.
    const char* m_name;
    // Empty means the variable was not set, which is different from set to an empty string: the
    // destructor then unsets it.
    std::optional<std::string> m_old;
};

} // namespace

TEST(PersistentData, DataFolderComesFromSetterThenXdgThenHome) {
    TempFolder temp;
    EXPECT_EQ(PersistentData::DataFolder(), temp.Path());
    EXPECT_EQ(PersistentData::PathFor("preferences.json"), temp / "preferences.json");

    // An empty path takes the override away, so the environment decides from here on.
    PersistentData::SetDataFolder({});
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(PersistentData::DataFolder(), std::filesystem::path("/xdg/data/vantor"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(PersistentData::DataFolder(), std::filesystem::path("/home/player/.local/share/vantor"));
    }
    {
        // The XDG rules call for absolute paths, so a relative one is passed over and HOME is used
        // instead.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(PersistentData::DataFolder(), std::filesystem::path("/home/player/.local/share/vantor"));
    }
}

TEST(PersistentData, TheDataFolderIsFixedAsAnAbsolutePath) {
    TempFolder temp;
    const std::filesystem::path cwd = std::filesystem::current_path();
    PersistentData::SetDataFolder("saves/./here");
    // The relative path was joined to the working folder and its "./" part removed.
    EXPECT_EQ(PersistentData::DataFolder(), cwd / "saves/here");

    // The last fallback is relative to the working folder: fixed once, a later change of folder moves
    // nothing.
    PersistentData::SetDataFolder({});
    ScopedEnv home("HOME", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_TRUE(PersistentData::DataFolder().is_relative());
    PersistentData::MakeDataFolderAbsolute();
    EXPECT_EQ(PersistentData::DataFolder(), cwd / ".vantor");
    std::filesystem::current_path(temp.Path());
    EXPECT_EQ(PersistentData::DataFolder(), cwd / ".vantor");
    // Must come before the end of the test: TempFolder deletes the folder that the process is
    // standing in.
    std::filesystem::current_path(cwd);
    PersistentData::SetDataFolder(temp.Path());
}

TEST(PersistentData, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    TempFolder temp;
    const auto file = temp / "Economy" / "Coins.json";
    // The parent folder Economy does not exist yet, so the write has to create it.
    EXPECT_TRUE(
        PersistentData::WriteAllText(file, "{\"amount\":100,\"long\":\"" + std::string(5000, 'x') + "\"}"));
    // About 5000 bytes shorter than the first text: writing over the old bytes without cutting the
    // file would leave a tail of x behind.
    EXPECT_TRUE(PersistentData::WriteAllText(file, "{\"amount\":5}"));
    EXPECT_EQ(PersistentData::ReadAllText(file), "{\"amount\":5}");
    EXPECT_EQ(FilesIn(temp / "Economy"), 1);
    EXPECT_TRUE(PersistentData::WriteAllText(file, ""));
    // An empty file reads as an empty string, not as the empty optional that marks a failed read.
    EXPECT_EQ(PersistentData::ReadAllText(file), "");
}

TEST(PersistentData, WritingTheBytesAFileAlreadyHoldsLeavesItAlone) {
    TempFolder temp;
    const auto file = temp / "Economy" / "Coins.json";
    const auto inode = [&file] {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    // Empty text still makes the file when there is none.
    ASSERT_TRUE(PersistentData::WriteAllText(file, ""));
    EXPECT_EQ(PersistentData::ReadAllText(file), "");
    ASSERT_TRUE(PersistentData::WriteAllText(file, "{\"amount\":5}"));
    const auto written = inode();
    EXPECT_TRUE(PersistentData::WriteAllText(file, "{\"amount\":5}"));
    EXPECT_EQ(inode(), written) << "the same bytes were written again";
    // Same length, other bytes; then a prefix of them: both replace the file.
    EXPECT_TRUE(PersistentData::WriteAllText(file, "{\"amount\":6}"));
    EXPECT_EQ(PersistentData::ReadAllText(file), "{\"amount\":6}");
    EXPECT_TRUE(PersistentData::WriteAllText(file, "{\"amount\""));
    EXPECT_EQ(PersistentData::ReadAllText(file), "{\"amount\"");
    EXPECT_EQ(FilesIn(temp / "Economy"), 1);
}

TEST(PersistentData, FailedWriteKeepsTheOldFileAndCleansUp) {
    TempFolder temp;
    engine::LogCapture capture;
    // A folder where the file should be: the rename fails after the temporary file was written.
    std::filesystem::create_directories(temp / "Taken.json" / "inside");
    EXPECT_FALSE(PersistentData::WriteAllText(temp / "Taken.json", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(temp / "Taken.json" / "inside"));
    // The one entry is Taken.json itself; a leftover temporary file would make it two.
    EXPECT_EQ(FilesIn(temp.Path()), 1);

    // A plain file where a parent folder should be.
    std::ofstream(temp / "plain") << "keep";
    EXPECT_FALSE(PersistentData::WriteAllText(temp / "plain" / "x.json", "new"));
    EXPECT_EQ(PersistentData::ReadAllText(temp / "plain"), "keep");
    EXPECT_GE(capture.Count("Could not"), 2);
}

TEST(PersistentData, ReadingWhatIsNotThereIsLoggedNotThrown) {
    TempFolder temp;
    engine::LogCapture capture;
    EXPECT_FALSE(PersistentData::Exists(temp / "none.json"));
    EXPECT_FALSE(PersistentData::ReadAllText(temp / "none.json").has_value());
    EXPECT_FALSE(PersistentData::ReadAllText(temp.Path()).has_value());
    // Two failed reads, two lines: asking Exists about the missing file adds none.
    EXPECT_EQ(capture.Count("Could not read"), 2);

    EXPECT_FALSE(PersistentData::DirectoryExists(temp / "a" / "b"));
    EXPECT_TRUE(PersistentData::CreateDirectory(temp / "a" / "b"));
    // Creating a folder that is already there counts as success.
    EXPECT_TRUE(PersistentData::CreateDirectory(temp / "a" / "b"));
    EXPECT_TRUE(PersistentData::DirectoryExists(temp / "a" / "b"));
}

TEST(PersistentData, AWriteMeetingTheNamesAKilledProcessLeftTakesAFreshOne) {
    TempFolder temp;
    const auto file = temp / "Economy" / "Coins.json";
    std::filesystem::create_directories(file.parent_path());
    // A former process with this pid was killed while saving: its temporary files hold the next names.
    const unsigned next = PersistentData::NextTemporaryCounter();
    for (unsigned i = 0; i < 5; ++i)
        std::ofstream(PersistentData::TemporaryPathFor(file, ::getpid(), next + i)) << "stale";
    EXPECT_TRUE(PersistentData::WriteAllText(file, "{\"_amount\":7}"));
    EXPECT_EQ(PersistentData::ReadAllText(file), "{\"_amount\":7}");
    const auto unsaved = PersistentData::UnsavedFiles();
    EXPECT_EQ(std::find(unsaved.begin(), unsaved.end(), file), unsaved.end());
}

TEST(PersistentData, AFailedWriteStaysListedUntilTheFileIsWritten) {
    TempFolder temp;
    engine::LogCapture capture;
    const auto file = temp / "Levels.json";
    auto listed = [&] {
        const auto unsaved = PersistentData::UnsavedFiles();
        return std::count(unsaved.begin(), unsaved.end(), file);
    };
    std::filesystem::create_directories(file / "in-the-way");
    EXPECT_FALSE(PersistentData::WriteAllText(file, "a"));
    EXPECT_FALSE(PersistentData::WriteAllText(file, "b"));
    EXPECT_EQ(listed(), 1);
    std::filesystem::remove_all(file);
    EXPECT_TRUE(PersistentData::WriteAllText(file, "c"));
    EXPECT_EQ(listed(), 0);
}

// The saves of a pause or a quit land together. What a batch wrote reads back at once; at its end the files
// are on disk in the order written, and none written after one that fails then: a record never lands
// without one written before it.
TEST(PersistentData, ABatchLandsItsWritesInOrderAndNoneAfterOneThatFails) {
    TempFolder temp;
    engine::LogCapture capture;
    const auto a = temp / "a.json", b = temp / "Sub" / "b.json", late = temp / "late.json",
               after = temp / "after.json", taken = temp / "taken.json";
    ASSERT_TRUE(PersistentData::WriteAllText(after, "old"));
    std::filesystem::create_directories(taken / "inside");
    {
        const PersistentData::Batch outer;
        EXPECT_TRUE(PersistentData::WriteAllText(a, "a"));
        {
            const PersistentData::Batch inner;
            EXPECT_TRUE(PersistentData::WriteAllText(b, "b1"));
        }
        EXPECT_TRUE(PersistentData::Exists(b));
        EXPECT_EQ(PersistentData::ReadAllText(b), "b1");
        EXPECT_TRUE(PersistentData::WriteAllText(b, "b2"));
        EXPECT_EQ(PersistentData::ReadAllText(b), "b2");
        // Known to fail at once: the caller hears of it, and the batch goes on.
        EXPECT_FALSE(PersistentData::WriteAllText(taken, "x"));
        // Fails only as the batch lands: a folder took its place after it was written.
        EXPECT_TRUE(PersistentData::WriteAllText(late, "late"));
        std::filesystem::create_directories(late / "inside");
        EXPECT_TRUE(PersistentData::WriteAllText(after, "new"));
    }
    EXPECT_EQ(PersistentData::ReadAllText(a), "a");
    EXPECT_EQ(PersistentData::ReadAllText(b), "b2");
    EXPECT_EQ(PersistentData::ReadAllText(after), "old");
    EXPECT_TRUE(std::filesystem::is_directory(late / "inside"));
    auto unsaved = PersistentData::UnsavedFiles();
    std::sort(unsaved.begin(), unsaved.end());
    EXPECT_EQ(unsaved, (std::vector<std::filesystem::path>{after, late, taken}));
    EXPECT_EQ(capture.Count("Could not write"), 3);
    EXPECT_EQ(FilesIn(temp.Path()), 5) << "a, after, late and taken (folders), Sub";
    EXPECT_EQ(FilesIn(temp / "Sub"), 1);
    // Written again once the way is clear, they leave the list.
    std::filesystem::remove_all(late);
    std::filesystem::remove_all(taken);
    for (const auto& file : {after, late, taken})
        EXPECT_TRUE(PersistentData::WriteAllText(file, "again"));
    EXPECT_TRUE(PersistentData::UnsavedFiles().empty());
}

TEST(PersistentData, StaleTemporaryFilesAreRemovedAndEverythingElseIsKept) {
    TempFolder temp;
    // A process that has ended: its pid runs nothing now (reuse within the test is not a worry).
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);

    const auto at = [&](const char* relative) { return temp / relative; };
    const std::vector<std::filesystem::path> stale = {
        PersistentData::TemporaryPathFor(at("Economy/Coins.json"), ::getpid(), 3),
        PersistentData::TemporaryPathFor(at("Levels/VantorLevels.json"), ended, 1),
        PersistentData::TemporaryPathFor(at("preferences.json"), ended, 12),
        at("Economy/Spin.json.tmp-99999999999999999999-1"), // no process has such a pid
    };
    const std::vector<std::filesystem::path> kept = {
        // Another game that runs: its write may be under way.
        PersistentData::TemporaryPathFor(at("Economy/Coins.json"), ::getppid(), 2),
        at("Economy/Coins.json"),
        at("Economy/Coins.json.corrupt"),
        at("notes.tmp-abc-1"),
        at("notes.tmp-12-"),
        at("notes.tmp--3"),
        at("Levels/.tmp-1-2"),
        at("Levels/level.tmp-1-2.json"),
    };
    for (const auto& file : stale) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    for (const auto& file : kept) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    // A folder with the name of a temporary file is not one.
    std::filesystem::create_directories(at("Economy/Old.json.tmp-1-1"));

    engine::LogCapture capture;
    EXPECT_EQ(PersistentData::RemoveStaleTemporaryFiles(), 4);
    for (const auto& file : stale)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::is_directory(at("Economy/Old.json.tmp-1-1")));
    EXPECT_TRUE(capture.Contains("Removed 4 stale temporary files"));
    EXPECT_EQ(PersistentData::RemoveStaleTemporaryFiles(), 0);
}
