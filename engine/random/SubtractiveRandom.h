#pragma once
// engine::SubtractiveRandom: Knuth's subtractive generator, seeded and drawn in one fixed way so that a seed
// gives the same sequence on every machine and in every build. Shuffles and anything else that must be
// reproducible from a seed go through this class.

#include <array>
#include <cstdint>

namespace engine {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);

    // A non-negative int in [0, 2147483646].
    int Next();
    // An int in [0, maxExclusive); a negative maximum is logged and gives 0 (the draw is still taken).
    int Next(int maxExclusive);
    // An int in [minValue, maxExclusive). Always exactly one draw, also when the range is empty or a single
    // value, so a sequence stays in step however its draws are used. A maximum below the minimum is logged
    // and gives minValue.
    int Next(int minValue, int maxExclusive);
    // A double in [0, 1).
    double NextDouble();
    // One raw draw scaled to [0, 1).
    double Sample();

private:
    int InternalSample();

    std::array<std::int32_t, 56> m_state{};
    int m_next = 0;
    int m_nextP = 21;
};

} // namespace engine
