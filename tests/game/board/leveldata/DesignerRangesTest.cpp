// Designer numbers outside what their field can mean are refused with the file, the field and the range,
// instead of playing a level with negative energy or a board of two billion columns.

#include "engine/storage/Assets.h"
#include "engine/storage/JsonRecord.h"
#include "engine/testing/Harness.h"
#include "game/board/leveldata/DifficultyPresetSO.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelCheck.h"
#include "game/board/leveldata/LevelDataSO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace {

const std::filesystem::path kGood = VANTOR_TEST_FIXTURES "/board/assets";

// One refusal or acceptance to try: set a single field of a single fixture file, load it, and
// compare the outcome with the expected text.
struct RangeCase {
    // googletest finds this by argument-dependent lookup, so a failing case is listed as
    // "Board/GameplaySetting.json stackLimit=1" rather than as raw bytes.
    friend void PrintTo(const RangeCase& c, std::ostream* out) {
        *out << c.file << " " << c.field << "=" << c.value;
    }

    const char* file;  // under the fixture assets, patched in a copy
    const char* field; // set at the top of the file
    const char* value; // JSON text
    // Owns its text because Whole and Number build it at run time, while the other members point
    // at literals.
    std::string expected;
};

class DesignerRanges : public ::testing::TestWithParam<RangeCase> {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps parallel test processes apart and the counter keeps tests of one
        // process apart, so no test patches a file that another one is reading.
        m_root = std::filesystem::temp_directory_path() /
                 ("vantor-ranges-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // A process id can come round again, and copy reports an error for a file that already
        // exists, so leftovers under this name have to go first.
        std::filesystem::remove_all(m_root);
        std::filesystem::copy(kGood, m_root, std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        // The root is changed before the directory is deleted, so it never names a directory that
        // is gone.
        engine::Assets::SetRoot({});
        std::filesystem::remove_all(m_root);
    }

    // Loads the patched copy of the case's file; the error it raises, or "(no error)".
    std::string LoadPatched(const RangeCase& c) {
        const std::filesystem::path path = m_root / c.file;
        engine::OrderedJson json;
        // The stream is a temporary that closes at the end of this statement, before the same file
        // is reopened for truncation below.
        std::ifstream(path) >> json;
        // The text is parsed, not stored as a string: "-1" becomes a number and "[{...}]" an
        // array. The rest of the file keeps its fixture values, so this field is the only change.
        json[c.field] = engine::OrderedJson::parse(c.value);
        // This temporary too is flushed and closed at the semicolon, so the load below reads the
        // complete file.
        std::ofstream(path, std::ios::trunc) << json.dump();
        engine::Assets::SetRoot(m_root);
        try {
            // Only the load sits inside the try. A ConfigError becomes the result, while an
            // exception of another type leaves the function and fails the test.
            engine::Assets::LoadAny(c.file);
        } catch (const engine::ConfigError& error) {
            // The same " | " layout as Whole and Number use, so one string comparison covers file,
            // field and message.
            return error.File() + " | " + error.Field() + " | " + error.Message();
        }
        return "(no error)";
    }

    engine::testing::Harness h;
    std::filesystem::path m_root;
};

constexpr const char* kLevel = "Levels/Seeded.json";
constexpr const char* kTuning = "Board/GameplaySetting.json";
constexpr const char* kPreset = "Board/Difficulty/GoalBias70.json";

// Builds the text expected for an integer field, for example "Board/GameplaySetting.json |
// stackLimit | expected a whole number from 2 to 1000000, found 1".
std::string Whole(const char* file, const char* field, const char* range, const char* found) {
    return std::string(file) + " | " + field + " | expected a whole number from " + range + ", found " +
           found;
}
// The counterpart for fractional fields. The found text is the number as the message prints it,
// not as the case typed it: 1e30 is expected back as "1e+30" and 2147483648 as "2.147484e+09".
std::string Number(const char* file, const char* field, const char* range, const char* found) {
    return std::string(file) + " | " + field + " | expected a number from " + range + ", found " + found;
}

// Serves both suites below: the accepted values simply expect "(no error)".
TEST_P(DesignerRanges, AreRefusedNamingFileFieldAndRange) {
    EXPECT_EQ(LoadPatched(GetParam()), GetParam().expected);
}

// Most cases lie just outside one end of a range, such as 1 for a lower bound of 2 or 101 for an
// upper bound of 100. 2147483647 still fits a 32-bit int, so there the range has to refuse it and
// not the conversion. A value inside an array is named by its index, as in "spawnStacks[0].count".
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, DesignerRanges,
    ::testing::Values(
        RangeCase{kTuning, "buyEnergyCost", "-1", Whole(kTuning, "buyEnergyCost", "0 to 1000000", "-1")},
        RangeCase{kTuning, "stackLimit", "1", Whole(kTuning, "stackLimit", "2 to 1000000", "1")},
        RangeCase{kTuning, "stackLimit", "-1", Whole(kTuning, "stackLimit", "2 to 1000000", "-1")},
        RangeCase{kTuning, "maxEnergyAllowed", "-1",
                  Whole(kTuning, "maxEnergyAllowed", "0 to 1000000", "-1")},
        RangeCase{kTuning, "levelWinCoinsReward", "2147483647",
                  Whole(kTuning, "levelWinCoinsReward", "0 to 1000000", "2147483647")},
        RangeCase{kTuning, "megaStackCount", "0", Whole(kTuning, "megaStackCount", "1 to 1000000", "0")},
        RangeCase{kTuning, "pieceJumpDuration", "-0.5",
                  Number(kTuning, "pieceJumpDuration", "0 to 3600", "-0.5")},
        RangeCase{kTuning, "onboardingButtonDelay", "1e30",
                  Number(kTuning, "onboardingButtonDelay", "0 to 3600", "1e+30")},
        RangeCase{kTuning, "pieceStackHeight", "-0.3",
                  Number(kTuning, "pieceStackHeight", "0 to 100", "-0.3")},
        RangeCase{kLevel, "energyStartCount", "-1", Whole(kLevel, "energyStartCount", "0 to 1000000", "-1")},
        RangeCase{kLevel, "cameraSize", "2147483648",
                  Number(kLevel, "cameraSize", "1 to 1000", "2.147484e+09")},
        RangeCase{kLevel, "cameraSize", "0", Number(kLevel, "cameraSize", "1 to 1000", "0")},
        RangeCase{kLevel, "width", "0", Whole(kLevel, "width", "1 to 100", "0")},
        RangeCase{kLevel, "height", "2147483647", Whole(kLevel, "height", "1 to 100", "2147483647")},
        RangeCase{kLevel, "spawnStacks", R"([{"count":-1,"percent":50}])",
                  Whole(kLevel, "spawnStacks[0].count", "0 to 100", "-1")},
        RangeCase{kLevel, "colorsPerStack", R"([{"count":2,"percent":101}])",
                  Whole(kLevel, "colorsPerStack[0].percent", "0 to 100", "101")},
        RangeCase{kLevel, "goalList", R"([{"goalType":0,"amount":-1}])",
                  Whole(kLevel, "goalList[0].amount", "0 to 1000000", "-1")},
        RangeCase{kPreset, "probabilitySpawnGoalColors", "101",
                  Whole(kPreset, "probabilitySpawnGoalColors", "0 to 100", "101")},
        RangeCase{kPreset, "probabilitySpawnRockBlocker", "-1",
                  Whole(kPreset, "probabilitySpawnRockBlocker", "0 to 100", "-1")}));

// The ends of each range are values a designer may mean.
INSTANTIATE_TEST_SUITE_P(
    AtTheEnds, DesignerRanges,
    ::testing::Values(RangeCase{kTuning, "stackLimit", "2", "(no error)"},
                      RangeCase{kTuning, "buyEnergyCost", "0", "(no error)"},
                      RangeCase{kTuning, "hintDelay", "0", "(no error)"},
                      RangeCase{kTuning, "piecesSwapDuration", "3600", "(no error)"},
                      RangeCase{kLevel, "spawnStacks", R"([{"count":0,"percent":100}])", "(no error)"},
                      RangeCase{kPreset, "probabilitySpawnStreak", "100", "(no error)"}));

// levelcheck meets the same bounds: a level nested 60,000 deep is one problem line and exit 1, and a level
// of a hundred thousand unknown fields is checked in linear time.
class LevelCheckBounds : public DesignerRanges {};

// The base fixture is parameterised, but TEST_F supplies no parameter, so tests of this class must
// not call GetParam.
TEST_F(LevelCheckBounds, ADeepLevelIsAProblemAndTheProgramExitsOne) {
    // As many closing brackets as opening ones keep the JSON well formed, which leaves the depth
    // as the only thing to report.
    const std::string deep = std::string(60'000, '[') + std::string(60'000, ']');
    std::ofstream(m_root / kLevel, std::ios::trunc)
        << "{\"type\":\"LevelDataSO\",\"goalList\":" << deep << "}";
    const Zanto::Vantor::LevelCheck::Report report = Zanto::Vantor::LevelCheck::Run(m_root);
    // Comparing the whole list also proves that the other files of the copy add no problems of
    // their own.
    EXPECT_EQ(report.problems,
              std::vector<std::string>{"Levels/Seeded.json: nested more than 256 levels deep"});

    // The first parent_path drops the file name and the second its directory: a binary at
    // build/game/app leads to build/tools/levelcheck/levelcheck.
    const std::filesystem::path tool =
        std::filesystem::path(VANTOR_BINARY).parent_path().parent_path() / "tools/levelcheck/levelcheck";
    // The check inside this process has already run by now, so a skip gives up only the exit code.
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "levelcheck is not built at " << tool;
    const int status = std::system((tool.string() + " " + m_root.string() + " >/dev/null 2>&1").c_str());
    // std::system returns a wait status, not an exit code, and WEXITSTATUS has a meaning only
    // after WIFEXITED is true.
    ASSERT_TRUE(WIFEXITED(status)) << "levelcheck died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(LevelCheckBounds, AHundredThousandUnknownFieldsAreCheckedInLinearTime) {
    // Returns the seconds one check takes with this many unknown fields. Building and writing the
    // level happens before the clock starts.
    const auto secondsFor = [&](int keys) {
        std::string level = "{\"type\":\"LevelDataSO\",\"maxColorCount\":3";
        for (int i = 0; i < keys; ++i)
            level += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
        std::ofstream(m_root / kLevel, std::ios::trunc) << level << "}";
        const auto start = std::chrono::steady_clock::now();
        const Zanto::Vantor::LevelCheck::Report report = Zanto::Vantor::LevelCheck::Run(m_root);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // One problem for each unknown field shows that the run went through them all, so a check
        // that gave up early can't pass as a fast one.
        EXPECT_EQ(report.problems.size(), static_cast<std::size_t>(keys));
        return seconds;
    };
    // Against a tenth of it in the same run: linear is about ten times, quadratic a hundred.
    const double small = secondsFor(10'000);
    const double large = secondsFor(100'000);
    // The factor 30 lies between linear and quadratic growth, and the 0.1 s absorbs jitter when
    // the small run is very short. With 0.02 s for the small run the limit is 0.7 s, where linear
    // needs about 0.2 s and quadratic about 2 s.
    EXPECT_LT(large, 30 * small + 0.1)
        << "10,000 fields: " << small << " s, 100,000 fields: " << large << " s";
}

} // namespace
