// The game killed (SIGKILL, no quit and no pause) at random moments while it wins levels, run after run on
// one data folder. After every kill the saves must parse, the progress must never go back, every win whose
// "Complete Level" line was printed must be on disk with its coins, and the disk must hold a state the game
// was really in: at most the one reward granted just before the level counted as won.
//
// The suite runs a few kills. For a long run (a few hundred kills), by hand:
//   VANTOR_KILL_RUNS=300 build/debug/tests/vantor_tests --gtest_filter='VantorKill.*'
// VANTOR_KILL_SEED=N repeats the kill moments of an earlier run (each failure names its seed), and
// VANTOR_KILL_BINARY=build/release/app/vantor kills a faster build (it must take --debug, as every build
// does, for the developer key that wins a level).

#include "tests/app/ChildProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace vantor_kill_test {
namespace {

using namespace childprocess;

constexpr int kDefaultRuns = 6;
constexpr int kWinsPerRun = 3;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::string Binary() {
    const char* text = std::getenv("VANTOR_KILL_BINARY");
    return text && *text ? text : VANTOR_BINARY;
}

std::vector<std::string> Args(const fs::path& data, const char* replay, int frames) {
    return {"--headless", "--debug",
            "--size",     "1080x1920",
            "--frames",   std::to_string(frames),
            "--data-dir", data.string(),
            "--input",    std::string(VANTOR_TEST_FIXTURES "/storage/replays/") + replay};
}

// What the saves say, with every problem found on the way in `problems`.
struct Disk {
    int shown = 0;
    int highest = 0;
    int coins = 0;
    int petCoins = 0;
    std::string problems;
};

Disk ReadDisk(const fs::path& data) {
    Disk disk;
    auto object = [&](const fs::path& file) {
        const nlohmann::json json = nlohmann::json::parse(ReadText(file), nullptr, false);
        if (json.is_discarded() || !json.is_object()) disk.problems += file.string() + " does not parse; ";
        return json.is_object() ? json : nlohmann::json::object();
    };
    for (const char* folder : {"Economy", "Levels", "Token", "Haptics", "Onboardings"}) {
        if (!fs::is_directory(data / folder)) continue;
        for (const auto& entry : fs::directory_iterator(data / folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".json")
                object(entry.path());
            else if (name.find(".corrupt") != std::string::npos)
                disk.problems += name + " was set aside; ";
        }
    }
    const nlohmann::json levels = object(data / "Levels/VantorLevels.json");
    disk.shown = levels.value("_shownLevelIndex", 0);
    disk.highest = levels.value("_highestLevelIndex", 0);
    disk.coins = object(data / "Economy/Coins.json").value("_amount", 0);
    disk.petCoins = object(data / "Economy/PelkoCoins.json").value("_amount", 0);
    return disk;
}

TEST(VantorKill, AKillAtAnyMomentKeepsEveryPrintedWinWithItsCoins) {
    const int runs = EnvInt("VANTOR_KILL_RUNS", kDefaultRuns);
    const unsigned seed = static_cast<unsigned>(
        EnvInt("VANTOR_KILL_SEED", static_cast<int>(std::random_device{}() & 0x7fffffff)));
    SCOPED_TRACE("VANTOR_KILL_SEED=" + std::to_string(seed));
    const fs::path dir = FreshDir("Kill");
    const fs::path data = dir / "data";
    const std::string binary = Binary();

    // A first level won as a new player, so every later start opens Home.
    {
        const Child child = Start(Args(data, "first_win.txt", 220), dir / "first.txt", {}, binary);
        const std::optional<int> status = WaitForExit(child, kExitTimeout);
        ASSERT_EQ(status, 0) << ReadText(child.log);
    }
    // One whole run measures how long three wins take here, and what each win is worth.
    const Disk start = ReadDisk(data);
    ASSERT_EQ(start.problems, "");
    const auto began = Clock::now();
    {
        const Child child = Start(Args(data, "three_wins_from_home.txt", 620), dir / "whole.txt", {}, binary);
        const std::optional<int> status = WaitForExit(child, kExitTimeout);
        ASSERT_EQ(status, 0) << ReadText(child.log);
        ASSERT_EQ(Count(ReadText(child.log), "Complete Level: "), kWinsPerRun) << ReadText(child.log);
    }
    const auto whole = Clock::now() - began;
    Disk before = ReadDisk(data);
    ASSERT_EQ(before.problems, "");
    ASSERT_EQ(before.shown, start.shown + kWinsPerRun);
    const int coinsPerWin = (before.coins - start.coins) / kWinsPerRun;
    const int petCoinsPerWin = (before.petCoins - start.petCoins) / kWinsPerRun;
    ASSERT_GT(coinsPerWin, 0);
    ASSERT_GT(petCoinsPerWin, 0);

    // Kill moments spread over the whole run and a little past it (a run may end before its kill), each at
    // a random point of its own slice.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> within(0.0, 1.0);
    int killed = 0;
    int printedWins = 0;
    for (int run = 0; run < runs; ++run) {
        const auto at =
            std::chrono::duration_cast<Clock::duration>(whole * 1.1 * ((run + within(random)) / runs));
        const fs::path log = dir / ("run-" + std::to_string(run) + ".txt");
        const Child child = Start(Args(data, "three_wins_from_home.txt", 620), log, {}, binary);
        ASSERT_GT(child.pid, 0);
        std::this_thread::sleep_for(at);
        // Killed unless it has ended by itself already; reaped either way.
        int status = 0;
        if (::waitpid(child.pid, &status, WNOHANG) == 0) {
            ::kill(child.pid, SIGKILL);
            ++killed;
            ASSERT_TRUE(WaitForExit(child, kExitTimeout).has_value());
        }

        const std::string text = ReadText(log);
        const int printed = Count(text, "Complete Level: ");
        printedWins += printed;
        const Disk after = ReadDisk(data);
        const int won = after.shown - before.shown;
        SCOPED_TRACE("run " + std::to_string(run) + " killed after " +
                     std::to_string(std::chrono::duration<double>(at).count()) + " s; log " + log.string());
        EXPECT_EQ(after.problems, "");
        EXPECT_GE(after.highest, before.highest);
        EXPECT_GE(won, printed) << "a printed win is not on disk";
        EXPECT_LE(won, kWinsPerRun);
        // Every win on disk has its coins; beyond them at most the reward of a win that was granted but
        // had not yet counted.
        const int extraCoins = after.coins - before.coins - won * coinsPerWin;
        EXPECT_TRUE(extraCoins == 0 || extraCoins == coinsPerWin)
            << "coins " << before.coins << " -> " << after.coins << " with " << won << " wins";
        const int extraPetCoins = after.petCoins - before.petCoins - won * petCoinsPerWin;
        EXPECT_TRUE(extraPetCoins == 0 || extraPetCoins == petCoinsPerWin)
            << "pet coins " << before.petCoins << " -> " << after.petCoins << " with " << won << " wins";
        // The win window grants the pet coins, then the coins: never the coins alone.
        EXPECT_TRUE(extraCoins == 0 || extraPetCoins == petCoinsPerWin);
        if (::testing::Test::HasFailure()) break;
        before = after;
    }
    RecordProperty("kills", killed);
    std::printf("%d runs, %d killed, %d wins printed before the end of their run or its kill\n", runs, killed,
                printedWins);
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

} // namespace
} // namespace vantor_kill_test
