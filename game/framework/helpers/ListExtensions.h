#pragma once
// List operations with randomness, and the small list helpers around them. Picks draw from the shared
// engine::Random; shuffles draw from a generator of their own (see Shuffle).

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/random/SubtractiveRandom.h"

#include <cstddef>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace Zanto {

class ListExtensions {
public:
    ListExtensions() = delete;

    // Forward Fisher-Yates pass (an element may stay where it is). The generator is made once and kept:
    // seeding a new one from the millisecond clock on every call would give two shuffles started in the
    // same millisecond the same order.
    template <class T> static void Shuffle(std::vector<T>& list) {
        engine::SubtractiveRandom& random = ShuffleGenerator();
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            Swap(list, i, random.Next(i, count));
    }

    // Exchanges two elements; an index outside the list is logged and nothing moves.
    template <class T> static void Swap(std::vector<T>& list, int i, int j) {
        const int count = static_cast<int>(list.size());
        if (i < 0 || j < 0 || i >= count || j >= count) {
            engine::Log::Error("ListExtensions::Swap: index " + std::to_string(i < 0 || i >= count ? i : j) +
                               " is outside a list of " + std::to_string(count) + ". Nothing was swapped.");
            return;
        }
        if (i != j) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }

    // A uniformly drawn element; an empty list gives the empty value (logged).
    template <class T> static T RandomValue(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Log::Warning(
                "ListExtensions::RandomValue: the list is empty. Returning the default value.");
            return T{};
        }
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // A uniformly drawn element among the first `max`. A `max` outside [1, count] is logged and brought
    // into that range; an empty list gives the empty value.
    template <class T> static T RandomValue(const std::vector<T>& list, int max) {
        if (list.empty()) return RandomValue(list);
        const int count = static_cast<int>(list.size());
        if (max < 1 || max > count) {
            engine::Log::Warning("ListExtensions::RandomValue: max " + std::to_string(max) +
                                 " is outside 1.." + std::to_string(count) + "; using " +
                                 std::to_string(max < 1 ? 1 : count) + ".");
            max = max < 1 ? 1 : count;
        }
        return list[static_cast<std::size_t>(engine::Random::Range(0, max))];
    }

    // The first value whose running weight sum reaches a uniform draw from [0, total].
    template <class T>
    static T WeightedRandom(const std::vector<T>& values, const std::vector<float>& weights) {
        if (values.empty() || values.size() != weights.size()) {
            Inform("Invalid input: Values and weights lists must be non-empty and of the same length.");
            return T{};
        }
        float total = 0.0f;
        for (float w : weights)
            total += w;
        const float r = engine::Random::Range(0.0f, total);
        float running = 0.0f;
        for (std::size_t i = 0; i < values.size(); ++i) {
            running += weights[i];
            if (r <= running) return values[i];
        }
        // Only negative weights or NaN get here.
        Inform("Weighted random choice failed. Returning default value.");
        return values.front();
    }

    // A plain information line on standard output (not the engine's log): these two messages are notes to
    // whoever reads the console, not warnings.
    static void Inform(const char* line) { std::cout << line << std::endl; }

    // The last element, or the empty value of T for an empty list.
    template <class T> static T LastElement(const std::vector<T>& values) {
        return values.empty() ? T{} : values.back();
    }

    // A new list with the same elements in the same order (pointer elements are shared, not cloned).
    template <class T> static std::vector<T> DeepCopy(const std::vector<T>& list) {
        return std::vector<T>(list.begin(), list.end());
    }

    // The generator every Shuffle draws from: time-seeded once, then kept for the run.
    static engine::SubtractiveRandom& ShuffleGenerator();
    // Restarts the shuffle generator from a fixed seed (tests, replays).
    static void SeedShuffle(int seed);
};

} // namespace Zanto
