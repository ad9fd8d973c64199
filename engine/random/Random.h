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
    // A whole run from one seed (`vantor --seed N`): the shared generator starts from `seed`, and the
    // generators that would otherwise take the clock (MakeTimeSeeded) take their seeds from it instead.
    static void SeedRun(int seed);
    // Seeds the run from the clock; returns the seed so it can be logged and the run replayed.
    static int SeedRunFromClock();
    // Replaces the source (tests); a null source means the default one.
    static void SetSource(std::unique_ptr<RandomSource> source);
    // Back to a fresh clock-seeded generator.
    static void ResetSource();

    // A seed from the clock with a call counter mixed in: two calls in the same millisecond still differ,
    // and every seed lies in [0, INT_MAX] so no two of them fold onto the same generator.
    static int TimeSeed();
    // A generator of its own for a sequence that must not share draws with anyone (shuffles). In a seeded
    // run its seed is drawn from the shared generator, so the run stays the same from its seed.
    static SubtractiveRandom MakeTimeSeeded();
};

} // namespace engine
