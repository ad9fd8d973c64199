#pragma once
// What the game is doing. Flag values: a combination (Win | Pause, say) is a valid state too, and the
// countdown timer tests single flags of it.

#include "game/framework/helpers/EnumUtils.h"

#include <array>
#include <string_view>

namespace Zanto {

enum class GameState {
    None = 1,
    Start = 2,
    Play = 4,
    Pause = 8,
    Win = 16,
    Lose = 32,
    Grid = 64,
};

constexpr GameState operator|(GameState a, GameState b) {
    return static_cast<GameState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr GameState operator&(GameState a, GameState b) {
    return static_cast<GameState>(static_cast<int>(a) & static_cast<int>(b));
}
// Whether every flag of `flag` is set in `state`.
constexpr bool HasFlag(GameState state, GameState flag) {
    return (state & flag) == flag;
}

template <> struct EnumValues<GameState> {
    static constexpr std::array values{GameState::None, GameState::Start, GameState::Play, GameState::Pause,
                                       GameState::Win,  GameState::Lose,  GameState::Grid};
    static constexpr std::array<std::string_view, 7> names{"None", "Start", "Play", "Pause",
                                                           "Win",  "Lose",  "Grid"};
};

} // namespace Zanto
