// levelsim: how the shipped levels play, measured. Plays each level of the game mode many times with a
// reference bot (see LevelBot.h), headless on the virtual clock, and prints one row per level: win rate,
// wins on the first move, revives, median moves, how long moves take to settle, and the coins a level
// leaves. Each run is a campaign through the chosen levels in order, with the wallet carried from level to
// level, so revives are bought only with coins a player would have.
//
//   levelsim ASSETS_FOLDER [--runs N] [--seed S] [--levels A-B] [--json FILE] [--svg FILE] [--jobs J]
//
// Runs are spread over J worker processes (the board lives in one world per process). The same seed
// gives the same table. Exit status: 0 with a table, 1 for an assets folder that does not load or fails
// the level check, 2 for a bad command line.

#include "LevelBot.h"
#include "Report.h"

#include "engine/log/Log.h"
#include "engine/storage/Assets.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelCheck.h"
#include "game/framework/economy/CurrenciesSettings.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace levelsim;

struct Campaign {
    std::vector<std::string> levelPaths; // the game mode's list
    int first = 1, last = 0;             // shown level numbers
    Economy economy;
    int startingCoins = 0;
};

// The checked level list, the tuning's rewards and costs, and the coins a new player starts with.
Campaign LoadCampaign(const Zanto::Vantor::LevelCheck::Report& check) {
    Campaign c;
    c.levelPaths = check.levelPaths;
    const auto settings = engine::Assets::Load<Zanto::Vantor::GameplaySettingSO>(Zanto::Vantor::kGameplaySettingPath);
    c.economy = {settings->levelWinCoinsReward, settings->levelLoseCoinsReward, settings->reviveCost};
    const auto currencies = engine::Assets::Load<Zanto::Economy::CurrenciesSettings>("Economy/Currencies");
    if (const auto* coins = currencies->GetCorrectSettingsFromCurrency(Zanto::Economy::Currency::Coins))
        c.startingCoins = coins->startingAmount;
    c.last = static_cast<int>(c.levelPaths.size());
    return c;
}

// "level run won first moves revives coins stopped settle..." for one run of one level.
std::string Encode(int level, const RunRecord& r) {
    std::string line = std::to_string(level) + " " + std::to_string(r.won) + " " + std::to_string(r.wonByFirstMove) +
                       " " + std::to_string(r.moves) + " " + std::to_string(r.revives) + " " +
                       std::to_string(r.coins) + " " + std::to_string(r.stopped);
    for (double s : r.settleSeconds)
        line += " " + std::to_string(s);
    return line + "\n";
}

bool Decode(const std::string& line, int& level, RunRecord& r) {
    std::istringstream in(line);
    int won = 0, first = 0, stopped = 0;
    if (!(in >> level >> won >> first >> r.moves >> r.revives >> r.coins >> stopped)) return false;
    r.won = won;
    r.wonByFirstMove = first;
    r.stopped = stopped;
    for (double s; in >> s;)
        r.settleSeconds.push_back(s);
    return true;
}

// One campaign: the chosen levels in order, the wallet carried, each level's record written to `out`.
void PlayCampaign(const Campaign& c, int run, int seed, int out) {
    {
        int coins = c.startingCoins;
        for (int level = c.first; level <= c.last; ++level) {
            const int runSeed = static_cast<int>((static_cast<unsigned>(seed) * 7919u + static_cast<unsigned>(run) * 131u +
                                                  static_cast<unsigned>(level)) & 0x7FFFFFFFu);
            const LevelResult played = PlayLevel(c.levelPaths[static_cast<std::size_t>(level - 1)], level - 1, runSeed,
                                                 coins, c.economy);
            RunRecord record{played.won,  played.wonByFirstMove,          played.moves,         played.revives,
                             played.coinsAfter - coins, !played.stoppedBecause.empty(), played.settleSeconds};
            coins = played.coinsAfter;
            const std::string line = Encode(level, record);
            for (std::size_t done = 0; done < line.size();) {
                const ssize_t n = ::write(out, line.data() + done, line.size() - done);
                if (n <= 0) return;
                done += static_cast<std::size_t>(n);
            }
        }
    }
}

// One worker: the runs whose number is `worker` modulo `workers`. Each campaign plays in a process of its
// own, so what one leaves behind in the process (pools, generators made on first use) never reaches the
// next, and a run's results depend on its seed alone, not on how the runs were shared out.
bool Work(const Campaign& c, int runs, int seed, int worker, int workers, int out) {
    for (int run = worker; run < runs; run += workers) {
        const pid_t pid = ::fork();
        if (pid < 0) return false;
        if (pid == 0) {
            PlayCampaign(c, run, seed, out);
            ::_exit(0);
        }
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"levelsim: plays every shipped level with a reference bot and reports how the levels play"};
    std::string folder, levels, jsonFile, svgFile;
    int runs = 50, seed = 1;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("assets", folder, "The assets folder")->required();
    app.add_option("--runs", runs, "Runs per level (default 50)")->check(CLI::Range(1, 100000));
    app.add_option("--seed", seed, "Seed of the first run (default 1)")->check(CLI::Range(0, 2147483647));
    app.add_option("--levels", levels, "Shown level numbers A-B (default all)");
    app.add_option("--json", jsonFile, "Write the table as JSON to FILE");
    app.add_option("--svg", svgFile, "Draw win rate and moves per level to FILE");
    app.add_option("--jobs", jobs, "Worker processes (default: one per core)")->check(CLI::Range(1, 256));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);
        std::fprintf(stderr, "levelsim: %s\n", e.what());
        return 2;
    }

    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "levelsim: %s is not a folder\n", folder.c_str());
        return 1;
    }
    engine::Log::SetEchoToStderr(false);
    // A level that fails the check is never played: the designer fixes the data first.
    const Zanto::Vantor::LevelCheck::Report check = Zanto::Vantor::LevelCheck::Run(folder);
    if (!check.problems.empty()) {
        for (const std::string& problem : check.problems)
            std::fprintf(stderr, "%s\n", problem.c_str());
        std::fprintf(stderr, "levelsim: %zu problem(s) in %s; fix them first (levelcheck lists them)\n",
                     check.problems.size(), folder.c_str());
        return 1;
    }
    Campaign campaign;
    try {
        campaign = LoadCampaign(check);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelsim: %s\n", e.what());
        return 1;
    }
    if (!levels.empty()) {
        int a = 0, b = 0;
        char dash = 0;
        std::istringstream in(levels);
        if (!(in >> a >> dash >> b) || dash != '-' || a < 1 || b < a || b > campaign.last) {
            std::fprintf(stderr, "levelsim: --levels takes A-B within 1-%d; got '%s'\n", campaign.last, levels.c_str());
            return 2;
        }
        campaign.first = a;
        campaign.last = b;
    }
    jobs = std::min(jobs, runs);

    std::vector<pid_t> workers;
    std::vector<pollfd> pipes;
    for (int k = 0; k < jobs; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) return 1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const bool ok = Work(campaign, runs, seed, k, jobs, fds[1]);
            ::close(fds[1]);
            ::_exit(ok ? 0 : 1);
        }
        ::close(fds[1]);
        workers.push_back(pid);
        pipes.push_back({fds[0], POLLIN, 0});
    }

    const int total = runs * (campaign.last - campaign.first + 1);
    const bool terminal = ::isatty(STDERR_FILENO);
    std::map<int, std::vector<RunRecord>> byLevel;
    std::vector<std::string> partial(pipes.size());
    int done = 0, open = static_cast<int>(pipes.size());
    while (open > 0) {
        if (::poll(pipes.data(), pipes.size(), -1) < 0) break;
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            if (pipes[i].fd < 0 || !(pipes[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(pipes[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(pipes[i].fd);
                pipes[i].fd = -1;
                --open;
                continue;
            }
            partial[i].append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = partial[i].find('\n')) != std::string::npos;) {
                int level = 0;
                RunRecord record;
                if (Decode(partial[i].substr(0, end), level, record)) {
                    byLevel[level].push_back(std::move(record));
                    ++done;
                }
                partial[i].erase(0, end + 1);
            }
            if (terminal) std::fprintf(stderr, "\rlevelsim: %d/%d level runs", done, total);
        }
    }
    if (terminal) std::fprintf(stderr, "\n");
    int failedWorkers = 0;
    for (pid_t pid : workers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        failedWorkers += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    if (failedWorkers > 0 || done != total) {
        std::fprintf(stderr, "levelsim: %d worker(s) failed; %d of %d level runs came back\n", failedWorkers, done,
                     total);
        return 1;
    }

    std::vector<LevelRow> rows;
    for (const auto& [level, records] : byLevel)
        rows.push_back(Summarise(level, records));
    std::printf("%s", Table(rows).c_str());
    auto write = [](const std::string& file, const std::string& text) {
        if (file.empty()) return true;
        std::FILE* f = std::fopen(file.c_str(), "w");
        if (!f || std::fputs(text.c_str(), f) < 0 || std::fclose(f) != 0) {
            std::fprintf(stderr, "levelsim: could not write %s\n", file.c_str());
            return false;
        }
        return true;
    };
    if (!write(jsonFile, Json(rows)) || !write(svgFile, Svg(rows))) return 1;
    return 0;
}
