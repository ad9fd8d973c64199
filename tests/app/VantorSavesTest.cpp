// The built game's saves where a desktop game loses them: temporary files that a killed game left behind,
// and a save file that cannot be written.

#include "tests/app/ChildProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor_saves_test {
namespace {

using namespace childprocess;

const std::string kFirstWin = VANTOR_TEST_FIXTURES "/storage/replays/first_win.txt";

std::vector<std::string> FirstWinArgs(const fs::path& data) {
    return {"--headless", "--debug",    "--size",      "1080x1920", "--frames",
            "220",        "--data-dir", data.string(), "--input",   kFirstWin};
}

std::vector<fs::path> TemporaryFilesUnder(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

TEST(VantorSaves, TemporaryFilesOfAKilledGameAreClearedAndDoNotBlockItsSaves) {
    const fs::path dir = FreshDir("StaleTemporaryFiles");
    const fs::path data = dir / "data";
    // What a game killed mid-save leaves, under the process id the new game gets (so its first writes would
    // meet every one of these names) and under one that no process has.
    const std::vector<std::string> saves = {"Economy/Coins.json",        "Economy/PelkoCoins.json",
                                            "Economy/Shield.json",       "Economy/Spin.json",
                                            "Economy/SpinOverTime.json", "Levels/VantorLevels.json",
                                            "Token/UserToken.json",      "Haptics/HapticsData.json",
                                            "preferences.json",          "notifications.json"};
    const auto leaveStaleFiles = [&] {
        for (const std::string& save : saves) {
            const fs::path file = data / save;
            fs::create_directories(file.parent_path());
            for (int counter = 1; counter <= 40; ++counter)
                std::ofstream(file.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                              std::to_string(counter))
                    << "{\"_amount\":";
            std::ofstream(file.string() + ".tmp-99999999999-1") << "{";
        }
    };
    const Child child = Start(FirstWinArgs(data), dir / "log.txt", leaveStaleFiles);
    ASSERT_GT(child.pid, 0);
    const std::optional<int> status = WaitForExit(child, kExitTimeout);
    const std::string log = ReadText(child.log);
    ASSERT_TRUE(status.has_value()) << log;
    EXPECT_EQ(*status, 0) << log;
    EXPECT_EQ(Count(log, "Could not write"), 0) << log;
    EXPECT_NE(log.find("Removed 410 stale temporary files"), std::string::npos) << log;
    EXPECT_TRUE(TemporaryFilesUnder(data).empty());
    EXPECT_EQ(ReadText(data / "Economy/Coins.json"), R"({"_currency":1,"_amount":100})");
    EXPECT_EQ(ReadText(data / "Levels/VantorLevels.json"),
              R"({"_levelIndex":1,"_highestLevelIndex":0,"_shownLevelIndex":2})");
    fs::remove_all(dir);
}

TEST(VantorSaves, ASaveThatCannotBeWrittenIsReportedAndTheExitStatusSaysSo) {
    const fs::path dir = FreshDir("UnwritableSave");
    const fs::path data = dir / "data";
    // A folder where the coins' file goes: the game reads no coins from it and cannot write any to it.
    fs::create_directories(data / "Economy/Coins.json/in-the-way");
    const Child child = Start(FirstWinArgs(data), dir / "log.txt");
    ASSERT_GT(child.pid, 0);
    const std::optional<int> status = WaitForExit(child, kExitTimeout);
    const std::string log = ReadText(child.log);
    ASSERT_TRUE(status.has_value()) << log;
    EXPECT_EQ(*status, 4) << log;
    EXPECT_NE(log.find("Could not write '" + (data / "Economy/Coins.json").string() + "'"), std::string::npos)
        << log;
    EXPECT_NE(
        log.find("vantor: progress was not saved: could not write " + (data / "Economy/Coins.json").string()),
        std::string::npos)
        << log;
    // The level went on to its end and the win window led Home...
    EXPECT_NE(log.find("Complete Level: 1"), std::string::npos) << log;
    // ...but the win is not on disk without its coins.
    EXPECT_FALSE(fs::exists(data / "Levels/VantorLevels.json")) << log;
    EXPECT_NE(ReadText(data / "Economy/PelkoCoins.json").find(R"("_amount":4)"), std::string::npos) << log;
    fs::remove_all(dir);
}

} // namespace
} // namespace vantor_saves_test
