#pragma once
// The simulator's table: one row per level over all its runs, printed, written as JSON and drawn as SVG.

#include <filesystem>
#include <string>
#include <vector>

namespace levelsim {

// One run of one level as the table needs it.
struct RunRecord {
    bool won = false;
    bool wonByFirstMove = false;
    int moves = 0;
    int revives = 0;
    int coins = 0; // coins the level left the wallet with, less what it held before (reward less spending)
    bool stopped = false;
    std::vector<double> settleSeconds;
};

struct LevelRow {
    int level = 0; // shown level number, from 1
    int runs = 0;
    double winRate = 0, firstMoveWinRate = 0, reviveRate = 0;
    double movesMedian = 0, settleP50 = 0, settleP95 = 0, settleMax = 0, coinsMedian = 0;
    int stoppedRuns = 0;
};

LevelRow Summarise(int level, const std::vector<RunRecord>& runs);
std::string Table(const std::vector<LevelRow>& rows);
std::string Json(const std::vector<LevelRow>& rows);
// Win rate (bars) and median moves (line) per level.
std::string Svg(const std::vector<LevelRow>& rows);

} // namespace levelsim
