#include "engine/random/Random.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace engine {
namespace {

// The default source: one subtractive generator shared by all callers.
class SubtractiveSource : public RandomSource {
public:
    explicit SubtractiveSource(int seed) : m_random(seed) {}

    int Range(int min, int maxExclusive) override {
        if (maxExclusive <= min) return min;
        return m_random.Next(min, maxExclusive);
    }

    float Range(float min, float maxInclusive) override {
        const float value = min + (maxInclusive - min) * Value();
        // Float rounding can step just past an end.
        return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
    }

    float Value() override {
        // Raw draws lie in [0, 2147483646]; dividing by the top makes both ends reachable.
        return static_cast<float>(m_random.Next() / 2147483646.0);
    }

private:
    SubtractiveRandom m_random;
};

// Whether the run was seeded as a whole (SeedRun): then no generator takes the clock.
bool g_seededRun = false;

std::unique_ptr<RandomSource>& Source() {
    static std::unique_ptr<RandomSource> source;
    if (!source) source = std::make_unique<SubtractiveSource>(Random::TimeSeed());
    return source;
}

} // namespace

int Random::Range(int min, int maxExclusive) {
    return Source()->Range(min, maxExclusive);
}
float Random::Range(float min, float maxInclusive) {
    return Source()->Range(min, maxInclusive);
}
float Random::Value() {
    return Source()->Value();
}

void Random::InitState(int seed) {
    Source() = std::make_unique<SubtractiveSource>(seed);
}

void Random::SeedRun(int seed) {
    InitState(seed);
    g_seededRun = true;
}

int Random::SeedRunFromClock() {
    const int seed = TimeSeed();
    InitState(seed);
    g_seededRun = false;
    return seed;
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    if (source)
        Source() = std::move(source);
    else
        ResetSource();
}

void Random::ResetSource() {
    g_seededRun = false;
    Source() = std::make_unique<SubtractiveSource>(TimeSeed());
}

int Random::TimeSeed() {
    static std::uint32_t counter = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms =
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    // Multiplying by an odd constant is a bijection modulo 2^31, so distinct counters give distinct seeds
    // within one millisecond.
    const std::uint32_t mixed = static_cast<std::uint32_t>(ms) + ++counter * 0x9E3779B1u;
    return static_cast<int>(mixed & 0x7FFFFFFFu);
}

SubtractiveRandom Random::MakeTimeSeeded() {
    if (g_seededRun) return SubtractiveRandom(Range(0, 0x7FFFFFFF));
    return SubtractiveRandom(TimeSeed());
}

} // namespace engine
