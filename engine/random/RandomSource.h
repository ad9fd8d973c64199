#pragma once
// engine::RandomSource: where engine::Random takes its numbers from. The game uses a clock-seeded
// subtractive generator; tests put in a seeded one or a ScriptedRandomSource.

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An int in [min, maxExclusive); min when maxExclusive <= min.
    virtual int Range(int min, int maxExclusive) = 0;
    // A float between min and maxInclusive, both ends included.
    virtual float Range(float min, float maxInclusive) = 0;
    // A float in [0, 1], both ends included.
    virtual float Value() = 0;
};

} // namespace engine
