// A run is replayable: the same --seed and --input give the same log lines and the same saves, byte for
// byte, on the first level as a new player meets it and on the last shipped level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under `folder` by its relative path, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadText(entry.path());
    return files;
}

struct GameRun {
    std::string log; // with the run's own folder written as DATA
    std::map<std::string, std::string> saves;
    int status = -1;
};

// Plays `frames` headless frames from a data folder prepared by `prepare`, replaying the first level's drags.
template <typename Prepare>
GameRun Play(const std::string& name, const std::string& extra, Prepare prepare) {
    const fs::path dir = fs::temp_directory_path() / ("vantor_seed_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    prepare(dir / "data");
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + VANTOR_BINARY +
                                "' --headless --size 1080x1920 --frames 1000 --data-dir '" + (dir / "data").string() +
                                "' --input '" VANTOR_TEST_FIXTURES "/board/first_level_drags.txt' " + extra +
                                " >'" + (dir / "log.txt").string() + "' 2>&1";
    GameRun run;
    run.status = std::system(command.c_str());
    run.log = ReadText(dir / "log.txt");
    for (size_t at; (at = run.log.find((dir / "data").string())) != std::string::npos;)
        run.log.replace(at, (dir / "data").string().size(), "DATA");
    run.saves = Files(dir / "data");
    fs::remove_all(dir);
    return run;
}

void TapTutorialDone(const fs::path& data) {
    fs::create_directories(data / "Onboardings");
    std::ofstream(data / "Onboardings" / "TapOnboarding.json") << R"({"WasCompleted":true})";
}

void AtLastLevel(const fs::path& data) {
    fs::create_directories(data / "Levels");
    std::ofstream(data / "Levels" / "VantorLevels.json")
        << R"({"_levelIndex":19,"_highestLevelIndex":19,"_shownLevelIndex":20})";
}

TEST(SeededRun, TheSameSeedAndInputGiveTheSameLogsAndSaves) {
    struct Case {
        const char* name;
        void (*prepare)(const fs::path&);
        const char* extra;
    };
    const Case cases[] = {{"FirstLevel", TapTutorialDone, ""}, {"LastLevel", AtLastLevel, "--scene Level"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string extra = std::string("--seed 42 ") + c.extra;
        const GameRun first = Play(std::string(c.name) + "_a", extra, c.prepare);
        const GameRun second = Play(std::string(c.name) + "_b", extra, c.prepare);
        ASSERT_EQ(first.status, 0) << first.log;
        EXPECT_NE(first.log.find("Random seed: 42"), std::string::npos) << first.log;
        EXPECT_NE(first.log.find("Move complete"), std::string::npos) << first.log;
        EXPECT_EQ(first.log, second.log);
        ASSERT_FALSE(first.saves.empty());
        EXPECT_EQ(first.saves, second.saves);
    }
}

TEST(SeededRun, AnUnseededRunLogsItsSeed) {
    const GameRun run = Play("Unseeded", "", TapTutorialDone);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("Random seed: "), std::string::npos) << run.log;
}

} // namespace
