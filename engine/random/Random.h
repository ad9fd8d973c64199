#pragma once
// engine::Random: the shared generator for everything that needs no reproducible sequence (effects,
// picks, jitter). It is seeded from the clock on first use; tests seed it with InitState or replace its
// source outright with SetSource.

#include "engine/random/RandomSource.h"
#include "engine/random/SubtractiveRandom.h"

#include <memory>

namespace engine {

class Random {
public:
    // An int in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // A float between min and maxInclusive, both included.
    static float Range(float min, float maxInclusive);
    // A float in [0, 1], both included.
    static float Value();

    // Restarts the shared generator from a fixed seed.
    static void InitState(int seed);
    // Replaces the source (tests); a null source means the default one.
    static void SetSource(std::unique_ptr<RandomSource> source);
    // Back to a fresh clock-seeded generator.
    static void ResetSource();

    // A seed from the clock with a call counter mixed in: two calls in the same millisecond still differ,
    // and every seed lies in [0, INT_MAX] so no two of them fold onto the same generator.
    static int TimeSeed();
    // A generator of its own for a sequence that must not share draws with anyone (shuffles).
    static SubtractiveRandom MakeTimeSeeded();
};

} // namespace engine
