/*
 * Checks the shared random generator in three states: seeded, fed from a script and seeded from
 * the clock. Seeds and scripts are set on static state that outlives a test, so the fixture resets
 * the source after each one. The order of calls matters throughout, because a draw moves the
 * source on and a replay matches only if the same calls follow the same seed.
 */
#include "engine/random/Random.h"

#include "engine/log/Log.h"
#include "engine/random/ScriptedRandomSource.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using engine::Random;
using engine::ScriptedRandomSource;

namespace {

// Every test leaves the shared generator as it found it: clock-seeded.
class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::ResetSource(); }
};

} // namespace

TEST_F(RandomTest, SeededStateRepeatsAndStaysInRange) {
    Random::InitState(77);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i)
        first.push_back(Random::Range(2, 9));
    Random::InitState(77);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(Random::Range(2, 9), first[i]);

    std::set<int> seen(first.begin(), first.end());
    // The upper bound of an integer range is left out: Range(2, 9) gives 2 to 8, never 9.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));

    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(4, 4), 4);
    // A reversed integer range gives its first argument, so Range(4, 1) is 4.
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, ScriptedSourceHandsOutValuesInOrderAndFlagsMisuse) {
    auto source =
        std::make_unique<ScriptedRandomSource>(std::initializer_list<double>{3, 0.25, 1.5, 7.9, 99});
    // Taken before the move below empties the pointer; it stays usable while the script is
    // installed.
    ScriptedRandomSource& script = *source;
    Random::SetSource(std::move(source));

    engine::LogCapture capture;
    EXPECT_EQ(Random::Range(0, 5), 3);
    EXPECT_FLOAT_EQ(Random::Value(), 0.25f);
    EXPECT_FLOAT_EQ(Random::Range(1.0f, 2.0f), 1.5f);
    // The scripted 7.9 is cut to 7, not rounded to 8.
    EXPECT_EQ(Random::Range(0, 10), 7);
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_EQ(Random::Range(0, 10), 9); // 99 is out of range: clamped, with a warning
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "outside"));
    EXPECT_EQ(script.Remaining(), 0u);

    EXPECT_EQ(Random::Range(5, 10), 5); // used up
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "used up"));
}

TEST_F(RandomTest, TimeSeedsDifferWithinOneMillisecond) {
    std::set<int> seeds;
    for (int i = 0; i < 1000; ++i) {
        const int seed = Random::TimeSeed();
        EXPECT_GE(seed, 0);
        seeds.insert(seed);
    }
    // The set drops duplicates, so a single repeated seed would leave fewer than 1000.
    EXPECT_EQ(seeds.size(), 1000u);

    auto a = Random::MakeTimeSeeded();
    auto b = Random::MakeTimeSeeded();
    bool differ = false;
    // One equal pair could be chance, so up to eight are compared.
    for (int i = 0; i < 8; ++i)
        differ = differ || a.Next() != b.Next();
    EXPECT_TRUE(differ);
}

TEST_F(RandomTest, ASeededRunTakesNoDrawFromTheClock) {
    auto draws = [] {
        std::vector<int> values;
        auto own = Random::MakeTimeSeeded(); // a shuffle's generator
        // Packs both generators into one number, so shared 12 and own 345 give 12345 and a change
        // in either shows.
        for (int i = 0; i < 4; ++i)
            values.push_back(Random::Range(0, 1000) * 1000 + own.Next(0, 1000));
        return values;
    };
    Random::SeedRun(42);
    const auto first = draws();
    Random::SeedRun(42);
    EXPECT_EQ(draws(), first);
    Random::SeedRun(43);
    EXPECT_NE(draws(), first);
    Random::ResetSource();
}
