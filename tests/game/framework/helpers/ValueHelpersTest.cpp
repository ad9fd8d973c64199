// MathExtensions, VectorExtensions, StringFormatExtensions and TimeExtensions: small pure functions, one
// table of cases each.
#include "game/framework/helpers/MathExtensions.h"
#include "game/framework/helpers/StringFormatExtensions.h"
#include "game/framework/helpers/TimeExtensions.h"
#include "game/framework/helpers/VectorExtensions.h"

#include "engine/random/Random.h"
#include "engine/random/ScriptedRandomSource.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Zanto;

TEST(StringFormatExtensionsTest, BigValuesRoundingCutsToTheShownPrecision) {
    struct Case {
        int number;
        const char* text;
    };
    // Negative numbers and those below 1,000 stay plain, and four digits get a comma. From 10,000
    // on, three digits are kept and the rest is cut, not rounded, so 99999 gives 99.9K and never
    // 100K. Zeros after the point are dropped: 10050000 is 10.05 million, cut to 10.0 and shown as
    // 10M.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-1500, "-1500"},
        {-2147483647 - 1, "-2147483648"},
        {1000, "1,000"},
        {1234, "1,234"},
        {9999, "9,999"},
        {10000, "10K"},
        {10099, "10K"},
        {12345, "12.3K"},
        {99999, "99.9K"},
        {100000, "100K"},
        {123999, "123K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1200000, "1.2M"},
        {1234567, "1.23M"},
        {9999999, "9.99M"},
        {12345678, "12.3M"},
        {10050000, "10M"},
        {123456789, "123M"},
        {999999999, "999M"},
        {1000000000, "1B"},
        {2147483647, "2.14B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringFormatExtensions::BigValuesRounding(c.number), c.text) << c.number;
}

TEST(TimeExtensionsTest, ToHMSRoundsSecondsUpAndCarriesAFullMinute) {
    struct Case {
        float seconds;
        bool showMinutes;
        const char* text;
    };
    // Rounding comes before the split into minutes: 125.2 becomes 126, which is 2 minutes and 6
    // seconds, and 59.5 becomes 60, which is a full minute instead of 60s. The flag matters only
    // below one minute, where it forces the 00m part.
    const Case cases[] = {
        {125.2f, false, "02m 06s"},
        {5.0f, false, "05s"},
        {5.0f, true, "00m 05s"},
        {60.0f, false, "01m 00s"},
        {0.0f, true, "00m 00s"},
        {0.0f, false, "00s"},
        {0.2f, false, "01s"},
        {59.5f, false, "01m 00s"},
        {119.5f, true, "02m 00s"},
        {6000.0f, false, "100m 00s"},
        // Past the end of a countdown, or garbage: zero, never a negative or undefined count.
        {-3.0f, false, "00s"},
        {std::numeric_limits<float>::quiet_NaN(), true, "00m 00s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeExtensions::ToHMS(c.seconds, c.showMinutes), c.text) << c.seconds;
    // Converting floats this large straight to an integer is undefined in C++, so only some text
    // is asked for, not a particular one.
    EXPECT_FALSE(TimeExtensions::ToHMS(std::numeric_limits<float>::infinity(), false).empty());
    EXPECT_FALSE(TimeExtensions::ToHMS(3e38f, false).empty());
}

TEST(MathExtensionsTest, RemapAndApproximateComparisons) {
    // 5 is halfway through 0..10, so the result is halfway through 100..200.
    EXPECT_FLOAT_EQ(MathExtensions::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(20, 0, 10, 0, 1), 2); // no clamping
    // A source range of zero width divides by zero, which gives infinity in floating point, not an
    // error.
    EXPECT_TRUE(std::isinf(MathExtensions::Remap(1, 2, 2, 0, 1)));
    EXPECT_FLOAT_EQ(MathExtensions::Sqr(-3), 9);
    EXPECT_FLOAT_EQ(MathExtensions::SqrRt(16), 4);

    EXPECT_TRUE(MathExtensions::Approx(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(MathExtensions::Approx(1.0f, 1.00001f));
    EXPECT_TRUE(MathExtensions::Approx(0.0f, 0.0f));
    // Around zero the tolerance shrinks to a few of the smallest float steps: seven of them still
    // count as zero below, while 1e-30 does not.
    EXPECT_FALSE(MathExtensions::Approx(0.0f, 1e-30f));
    EXPECT_TRUE(MathExtensions::ApproxZero(0.0f));
    EXPECT_TRUE(MathExtensions::ApproxZero(std::numeric_limits<float>::denorm_min() * 7));
    EXPECT_FALSE(MathExtensions::ApproxZero(1e-30f));
}

TEST(VectorExtensionsTest, PlaneConversionsRoundingAndRange) {
    EXPECT_EQ(VectorExtensions::ToXZVector3({1, 2}), glm::vec3(1, 0, 2));
    EXPECT_EQ(VectorExtensions::ToXYVector3({1, 2}), glm::vec3(1, 2, 0));
    EXPECT_EQ(VectorExtensions::ToXYVector2({1, 2, 3}), glm::vec2(1, 2));
    EXPECT_EQ(VectorExtensions::ToXZVector2({1, 2, 3}), glm::vec2(1, 3));
    EXPECT_EQ(VectorExtensions::WithZeroHeight({1, 2, 3}), glm::vec3(1, 0, 3));
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(VectorExtensions::RoundToIntValues({0.5f, 1.5f, -2.5f}), glm::vec3(0, 2, -2));
    EXPECT_EQ(VectorExtensions::RoundToIntValues({0.49f, -0.51f, 3.5f}), glm::vec3(0, -1, 4));

    engine::Random::SetSource(
        std::make_unique<engine::ScriptedRandomSource>(std::initializer_list<double>{0.25, 1.0}));
    // The draw acts as a fraction of the range: 2 + 0.25 * 8 = 4. A draw of 1 gives the upper end
    // itself.
    EXPECT_FLOAT_EQ(VectorExtensions::FromRange({2, 10}), 4);
    EXPECT_FLOAT_EQ(VectorExtensions::FromRange({2, 10}), 10);
    engine::Random::ResetSource();
}
