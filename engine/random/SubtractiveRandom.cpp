/*
 * Produces a repeatable stream of integers from a table of 55 numbers, where a draw is the
 * difference of two entries and replaces one of them. The constructor fills and mixes the table
 * from the seed; InternalSample then walks two positions round it, and the public draws scale its
 * result. A call advances the state by one step, so the number of earlier calls decides what a
 * later one returns.
 */
#include "engine/random/SubtractiveRandom.h"

#include "engine/log/Log.h"

#include <climits>
#include <cstdint>
#include <string>

namespace engine {
namespace {

constexpr std::int32_t kBig = INT_MAX;
constexpr std::int32_t kSeed = 161803398;

// The recurrence relies on 32-bit wrap-around for extreme seeds; unsigned arithmetic keeps that defined.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    // INT_MIN has no positive counterpart in an int, so it is mapped to INT_MAX; a seed and its
    // negation start the same sequence.
    const std::int32_t subtraction = seed == INT_MIN ? INT_MAX : (seed < 0 ? -seed : seed);
    std::int32_t mj = Sub(kSeed, subtraction);
    m_state[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 reaches each of the slots 1 to 54 once (21, 42,
        // 8, ...); slot 0 stays unused.
        const int ii = (21 * i) % 55;
        m_state[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, kBig);
        mj = m_state[ii];
    }
    for (int round = 1; round < 5; ++round) {
        for (int i = 1; i < 56; ++i) {
            m_state[i] = Sub(m_state[i], m_state[1 + (i + 30) % 55]);
            if (m_state[i] < 0) m_state[i] = Add(m_state[i], kBig);
        }
    }
    m_next = 0;
    m_nextP = 21;
}

int SubtractiveRandom::InternalSample() {
    int next = m_next + 1;
    int nextP = m_nextP + 1;
    if (next >= 56) next = 1;
    if (nextP >= 56) nextP = 1;
    std::int32_t value = Sub(m_state[next], m_state[nextP]);
    // Keeps the result below kBig, so that Sample stays below 1.
    if (value == kBig) --value;
    if (value < 0) value = Add(value, kBig);
    m_state[next] = value;
    m_next = next;
    m_nextP = nextP;
    return value;
}

double SubtractiveRandom::Sample() {
    return InternalSample() * (1.0 / kBig);
}

int SubtractiveRandom::Next() {
    return InternalSample();
}

int SubtractiveRandom::Next(int maxExclusive) {
    const double sample = Sample();
    if (maxExclusive < 0) {
        Log::Error("SubtractiveRandom::Next: maximum " + std::to_string(maxExclusive) + " is negative");
        return 0;
    }
    return static_cast<int>(sample * maxExclusive);
}

int SubtractiveRandom::Next(int minValue, int maxExclusive) {
    const double sample = Sample();
    if (maxExclusive < minValue) {
        Log::Error("SubtractiveRandom::Next: maximum " + std::to_string(maxExclusive) + " is below minimum " +
                   std::to_string(minValue));
        return minValue;
    }
    // The width can exceed INT_MAX (e.g. INT_MIN..INT_MAX); the result still fits because sample < 1.
    const std::int64_t range = static_cast<std::int64_t>(maxExclusive) - minValue;
    // Truncating before adding the minimum keeps the steps even below zero: for -5..5 and a sample
    // of 0.37, 3.7 becomes 3 and the result is -2, while truncating -1.3 would give -1.
    return static_cast<int>(static_cast<std::int64_t>(sample * static_cast<double>(range)) + minValue);
}

double SubtractiveRandom::NextDouble() {
    return Sample();
}

} // namespace engine
