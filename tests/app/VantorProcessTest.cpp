// The built game as a player starts it from a terminal: how it ends on a signal or a closed window, and
// how it refuses a command line or a data folder it cannot use. Every wait is bounded; a child that
// outlives its time is killed and the test fails instead of hanging.

#include "tests/app/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantor_process_test {
namespace {

using namespace childprocess;

bool FolderHasJson(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") return true;
    return false;
}

// The game is in play once its log says the level manager has set the level up (debug builds say so).
bool WaitForLog(const Child& child, const std::string& text, Clock::duration timeout) {
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
        if (ReadText(child.log).find(text) != std::string::npos) return true;
        int status = 0;
        if (::waitpid(child.pid, &status, WNOHANG) == child.pid) return false; // ended early
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

struct SignalCase {
    const char* name;
    int signal;
    bool headless;
    // Test listings show the case by its name rather than as raw bytes.
    friend void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }
};

class VantorSignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(VantorSignalTest, EndsAsAQuitAndSavesProgressAndCurrencies) {
    const SignalCase& c = GetParam();
    const fs::path dir = FreshDir(c.name);
    const fs::path data = dir / "data";
    std::vector<std::string> args = {"--data-dir", data.string(), "--debug"};
    if (c.headless) args.insert(args.begin(), "--headless");
    const Child child = Start(args, dir / "log.txt");
    ASSERT_GT(child.pid, 0);

    const bool playing = WaitForLog(child, "Finished LevelManager setup.", kStartTimeout);
    // Let a few more frames run so the level's services are all awake.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child.pid, c.signal);
    const std::optional<int> status = WaitForExit(child, kExitTimeout);
    const std::string log = ReadText(child.log);
    ASSERT_TRUE(playing) << log;
    ASSERT_TRUE(status.has_value()) << "the game did not end after the signal\n" << log;
    EXPECT_EQ(*status, 0) << log;
    EXPECT_TRUE(FolderHasJson(data / "Levels")) << log;
    // Progress is written only by the quit event here, so one write means the event came once.
    EXPECT_EQ(Count(log, "Saved CurrentLevelData"), 1) << log;
    EXPECT_TRUE(FolderHasJson(data / "Economy")) << log;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, VantorSignalTest,
                         ::testing::Values(SignalCase{"HeadlessSigint", SIGINT, true},
                                           SignalCase{"HeadlessSigterm", SIGTERM, true},
                                           SignalCase{"WindowSigint", SIGINT, false},
                                           SignalCase{"WindowSigterm", SIGTERM, false}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

struct RefusalCase {
    const char* name;
    std::vector<std::string> args; // "{dir}" is replaced by the test's own folder
    const char* message;
    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class VantorRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(VantorRefusalTest, StopsAtStartWithOneLineAndStatusTwo) {
    const RefusalCase& c = GetParam();
    const fs::path dir = FreshDir(c.name);
    std::ofstream(dir / "a-file") << "not a folder";
    {
        std::ofstream replay(dir / "huge-replay.txt");
        for (int i = 0; i < 300; ++i)
            replay << "1 drag 0 0 1 1 100000\n";
    }
    std::vector<std::string> args = {"--headless"};
    for (std::string a : c.args) {
        if (const size_t at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, dir.string());
        args.push_back(a);
    }
    const Child child = Start(args, dir / "log.txt");
    ASSERT_GT(child.pid, 0);
    const std::optional<int> status = WaitForExit(child, kExitTimeout);
    const std::string log = ReadText(child.log);
    ASSERT_TRUE(status.has_value()) << log;
    EXPECT_EQ(*status, 2) << log;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_LE(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // Nothing was played, so nothing was saved anywhere near the folder named.
    EXPECT_FALSE(fs::exists(dir / "a-file" / "Levels"));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, VantorRefusalTest,
    ::testing::Values(
        RefusalCase{"FramesNotANumber",
                    {"--frames", "abc", "--data-dir", "{dir}/data"},
                    "--frames takes a whole number of frames, 0 or more; got 'abc'."},
        RefusalCase{"FramesNegative", {"--frames", "-3", "--data-dir", "{dir}/data"}, "--frames takes"},
        RefusalCase{"DataFolderUnderAFile",
                    {"--frames", "5", "--data-dir", "{dir}/a-file/data"},
                    "a-file/data cannot be used"},
        RefusalCase{
            "DataFolderIsAFile", {"--frames", "5", "--data-dir", "{dir}/a-file"}, "a-file cannot be used"},
        // Whatever the option parser's own code for a mistake, the game's is 2.
        RefusalCase{"UnknownPlatform", {"--platform", "windows"}, "vantor: --platform: windows not in"},
        RefusalCase{"ReleaseAndDebug", {"--release", "--debug"}, "vantor: --release excludes --debug"},
        RefusalCase{"UnknownOption", {"--bogus"}, "vantor: The following argument was not expected: --bogus"},
        RefusalCase{"Positional", {"level1"}, "vantor: The following argument was not expected: level1"},
        RefusalCase{"FramesWithoutValue", {"--frames"}, "vantor: --frames"},
        RefusalCase{"FramesTwice", {"--frames", "5", "--frames", "6"}, "vantor: --frames"},
        RefusalCase{"FramesEmpty", {"--frames", "", "--data-dir", "{dir}/data"}, "--frames"},
        RefusalCase{"SeedEmpty", {"--seed", "", "--frames", "5", "--data-dir", "{dir}/data"}, "--seed takes"},
        RefusalCase{"SeedNegative", {"--seed", "-1", "--frames", "5", "--data-dir", "{dir}/data"}, "--seed takes"},
        RefusalCase{"InputIsAFolder",
                    {"--frames", "5", "--data-dir", "{dir}/data", "--input", "{dir}"},
                    "is a folder, not a replay file"},
        RefusalCase{"InputIsADevice",
                    {"--frames", "5", "--data-dir", "{dir}/data", "--input", "/dev/zero"},
                    "/dev/zero: is not a regular file"},
        RefusalCase{"InputPastItsBounds",
                    {"--frames", "5", "--data-dir", "{dir}/data", "--input", "{dir}/huge-replay.txt"},
                    "huge-replay.txt:10: the replay would hold more than 1000000 events"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(VantorRefusalTest, MalformedFramesMessageIsOneShortLine) {
    const fs::path dir = FreshDir("FramesOneLine");
    const Child child =
        Start({"--headless", "--frames", "abc", "--data-dir", (dir / "data").string()}, dir / "log.txt");
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(WaitForExit(child, kExitTimeout).has_value());
    const std::string log = ReadText(child.log);
    EXPECT_LE(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_LT(log.size(), 120u) << log;
    fs::remove_all(dir);
}

// A signal while the command line, the data folder or the replay is still being read ends the game as a
// quit: exit 0, not the signal's death. The replay is large (within bounds) so that reading it takes a
// while after the data folder appears, and the signal lands then.
class VantorEarlySignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(VantorEarlySignalTest, BeforeThereIsAGameToSaveStillEndsWithStatusZero) {
    const SignalCase& c = GetParam();
    const fs::path dir = FreshDir(std::string("Early") + c.name);
    const fs::path data = dir / "data";
    {
        std::ofstream replay(dir / "replay.txt");
        for (int i = 0; i < 5; ++i)
            replay << "1 drag 0 0 1 1 100000\n";
    }
    const Child child =
        Start({"--headless", "--data-dir", data.string(), "--input", (dir / "replay.txt").string()},
              dir / "log.txt");
    ASSERT_GT(child.pid, 0);
    const auto end = Clock::now() + kStartTimeout;
    while (!fs::exists(data) && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    ::kill(child.pid, c.signal);
    const std::optional<int> status = WaitForExit(child, kExitTimeout);
    const std::string log = ReadText(child.log);
    ASSERT_TRUE(status.has_value()) << "the game did not end after the signal\n" << log;
    EXPECT_EQ(*status, 0) << log;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, VantorEarlySignalTest,
                         ::testing::Values(SignalCase{"Sigint", SIGINT, true},
                                           SignalCase{"Sigterm", SIGTERM, true}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

// A save that would take the JSON reader's stack (400 KB, its first field 200,000 levels deep) is set
// aside at start like any corrupt save; the game plays on with the defaults.
TEST(VantorHostileSaveTest, ADeeplyNestedSaveIsSetAsideAndTheGameStarts) {
    const fs::path dir = FreshDir("DeepSave");
    const fs::path data = dir / "data";
    fs::create_directories(data / "Economy");
    {
        std::ofstream coins(data / "Economy" / "Coins.json");
        coins << "{\"_currency\":" << std::string(200'000, '[') << std::string(200'000, ']')
              << ",\"_amount\":5}";
    }
    const Child child = Start({"--headless", "--frames", "30", "--data-dir", data.string()}, dir / "log.txt");
    ASSERT_GT(child.pid, 0);
    const std::optional<int> status = WaitForExit(child, kExitTimeout);
    const std::string log = ReadText(child.log);
    ASSERT_TRUE(status.has_value()) << log;
    EXPECT_EQ(*status, 0) << log;
    EXPECT_TRUE(fs::exists(data / "Economy" / "Coins.json.corrupt")) << log;
    EXPECT_NE(log.find("nested more than 256 levels deep"), std::string::npos) << log;
    fs::remove_all(dir);
}

} // namespace
} // namespace vantor_process_test
