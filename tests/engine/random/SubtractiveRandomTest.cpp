/*
 * Pins the number sequence of the seeded generator and the way its overloads derive from one raw
 * draw. Known values fix the sequence for given seeds. Several other tests run two generators side
 * by side, which works because equal seeds give equal sequences as long as both have taken the
 * same number of draws.
 */
#include "engine/random/SubtractiveRandom.h"

#include "engine/log/Log.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

using engine::SubtractiveRandom;

namespace {

std::vector<int> Draws(int seed, int count, int min, int maxExclusive) {
    SubtractiveRandom random(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.Next(min, maxExclusive));
    return values;
}

} // namespace

TEST(SubtractiveRandom, FirstRawValueOfSeedsZeroAndOne) {
    EXPECT_EQ(SubtractiveRandom(0).Next(), 1559595546);
    EXPECT_EQ(SubtractiveRandom(1).Next(), 534011718);
}

TEST(SubtractiveRandom, PinnedSequences) {
    SubtractiveRandom raw(42);
    const std::vector<int> expectedRaw{1434747710, 302596119, 269548474, 1122627734, 361709742};
    for (int expected : expectedRaw)
        EXPECT_EQ(raw.Next(), expected);

    // These are the raw draws above, scaled: 1434747710 / 2147483647 is about 0.668, times 6 is
    // about 4.01, cut to 4. The second, 302596119, gives about 0.85, cut to 0.
    EXPECT_EQ(Draws(42, 10, 0, 6), (std::vector<int>{4, 0, 0, 3, 1, 1, 4, 3, 1, 4}));
    EXPECT_EQ(Draws(12345, 10, -10, 10), (std::vector<int>{-9, -9, 5, 0, 5, 6, -7, 4, -5, 0}));

    SubtractiveRandom max(7);
    for (int expected : {38, 87, 66, 5, 36, 67, 4, 95})
        EXPECT_EQ(max.Next(100), expected);

    EXPECT_DOUBLE_EQ(SubtractiveRandom(0).NextDouble(), 1559595546 / 2147483647.0);
}

// Next(min, max) must be the raw draw scaled, one draw per call whatever the range: a shuffle that asks
// for an empty or single range must not shift the rest of its sequence.
TEST(SubtractiveRandom, RangeIsOneScaledDrawEvenForEmptyAndSingleRanges) {
    struct Range {
        int min, max;
    };
    const std::vector<Range> ranges{{0, 6}, {3, 3}, {5, 6}, {-4, 9}, {0, 1}, {INT_MIN, INT_MAX},
                                    {0, 2}, {7, 7}};
    SubtractiveRandom ranged(2024);
    SubtractiveRandom reference(2024);
    // Both generators advance once per range, so skipping the draw for {3, 3} would put the later
    // comparisons out of step.
    for (int round = 0; round < 20; ++round) {
        for (const Range& r : ranges) {
            const double sample = reference.Next() * (1.0 / 2147483647);
            // The width is computed in double because INT_MAX - INT_MIN overflows an int. The cut
            // comes before min is added: a sample of 0.5 on {-4, 9} gives 6.5, then 6, then 2.
            const long long expected = static_cast<long long>(sample * (double(r.max) - r.min)) + r.min;
            EXPECT_EQ(ranged.Next(r.min, r.max), expected) << r.min << ".." << r.max;
        }
    }
}

TEST(SubtractiveRandom, NegativeSeedsFoldOntoTheirMagnitudeAndMinIntOntoMaxInt) {
    // INT_MIN has no positive counterpart in an int, so it cannot fold as -5 does.
    SubtractiveRandom negative(-5), positive(5), minInt(INT_MIN), maxInt(INT_MAX);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(negative.Next(), positive.Next());
        EXPECT_EQ(minInt.Next(), maxInt.Next());
    }
}

TEST(SubtractiveRandom, ValuesStayInRangeForExtremeSeeds) {
    for (int seed : {INT_MIN, INT_MIN + 1, -1, 0, 161803398, 161803399, INT_MAX - 1, INT_MAX}) {
        SubtractiveRandom random(seed);
        for (int i = 0; i < 1000; ++i) {
            const int raw = random.Next();
            ASSERT_GE(raw, 0) << seed;
            // INT_MAX is excluded because dividing it by 2147483647 gives 1.0, which would let a
            // range reach its exclusive bound.
            ASSERT_LT(raw, INT_MAX) << seed;
            const int ranged = random.Next(-3, 4);
            ASSERT_GE(ranged, -3);
            ASSERT_LT(ranged, 4);
            const double unit = random.NextDouble();
            ASSERT_GE(unit, 0.0);
            ASSERT_LT(unit, 1.0);
        }
    }
}

TEST(SubtractiveRandom, ReversedOrNegativeBoundsAreLoggedAndStillTakeOneDraw) {
    engine::LogCapture capture;
    SubtractiveRandom bad(9), good(9);
    EXPECT_EQ(bad.Next(10, 3), 10);
    EXPECT_EQ(bad.Next(-1), 0);
    EXPECT_EQ(capture.Count("SubtractiveRandom::Next"), 2);
    // Two plain draws bring good level with bad if the two rejected calls also used two.
    good.Next();
    good.Next();
    EXPECT_EQ(bad.Next(), good.Next());
}
