/*
 * Holds the one shuffle generator in a function-local static, built on first use.
 */
#include "game/framework/helpers/ListExtensions.h"

#include <optional>

namespace Zanto {
namespace {
std::optional<engine::SubtractiveRandom>& ShuffleState() {
    static std::optional<engine::SubtractiveRandom> random;
    return random;
}
} // namespace

engine::SubtractiveRandom& ListExtensions::ShuffleGenerator() {
    auto& random = ShuffleState();
    // If SeedShuffle ran first, the optional is already filled and time seeding is skipped.
    if (!random) random.emplace(engine::Random::MakeTimeSeeded());
    return *random;
}

void ListExtensions::SeedShuffle(int seed) {
    ShuffleState().emplace(seed);
}

} // namespace Zanto
