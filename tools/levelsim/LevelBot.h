#pragma once
// One level played to its end by a reference bot, headless on the virtual clock: the board, its pool and
// the goal keeper as the level scene sets them up, without the screens around them.
//
// The bot plays as a careful player: it looks at every swap of two neighbouring stacks on the board as it
// stands, prefers the one whose merges pour the most and blast (most of all in a goal's colour or next to
// a goal's blocker), uses an unlocked power-up it can pay for when no swap merges anything, and when the
// energy runs out revives only if its coins pay for it (at most kMaxRevives times a level).

#include <string>
#include <vector>

namespace levelsim {

struct LevelResult {
    bool won = false;
    bool wonByFirstMove = false;
    int moves = 0;       // swaps and power-ups the bot played
    int revives = 0;
    int coinsAfter = 0;  // the wallet after the level's reward and the bot's spending
    std::vector<double> settleSeconds; // game seconds from each swap to its move-complete event
    std::string stoppedBecause;        // empty unless the run was cut short (a move that never ended)
};

struct Economy {
    int winReward = 0;
    int loseReward = 0;
    int reviveCost = 0;
};

constexpr int kMaxRevives = 3;

// Plays the level at `levelIndex` (its place in the game mode's list) with the shared generator seeded
// from `seed`, starting with `coins` in the wallet.
LevelResult PlayLevel(const std::string& levelPath, int levelIndex, int seed, int coins, const Economy& economy);

} // namespace levelsim
