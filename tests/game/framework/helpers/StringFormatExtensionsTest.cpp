/*
 * Checks the text that FloatToString gives for floats at the edges of its rounding, sign and digit
 * rules.
 */
#include "game/framework/helpers/StringFormatExtensions.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(StringFormatExtensions, FloatsShowAtMostSevenSignificantDigitsAndNoTrailingZeros) {
    using Zanto::StringFormatExtensions;
    const float threeSteps = 1.0f + 0.1f + 0.1f + 0.1f;     // 1.3000001 in full
    const float threeStepsDown = 1.0f - 0.1f - 0.1f - 0.1f; // 0.6999999, the float below 0.7
    struct Case {
        float value;
        const char* text;
    };
    // One float step below 0.7f still reads "0.7", two steps read "0.6999999", which fixes where
    // the text changes. Negative zero loses its sign, 1234567 uses all seven digits, and 0.000123
    // is written without an exponent.
    const Case cases[] = {{threeSteps, "1.3"},
                          {threeStepsDown, "0.7"},
                          {std::nextafter(0.7f, 0.0f), "0.7"},
                          {std::nextafter(std::nextafter(0.7f, 0.0f), 0.0f), "0.6999999"},
                          {0.8f, "0.8"},
                          {2.0f, "2"},
                          {-0.25f, "-0.25"},
                          {0.0f, "0"},
                          {-0.0f, "0"},
                          {1234567.0f, "1234567"},
                          {0.000123f, "0.000123"},
                          {1.0f / 3.0f, "0.3333333"}};
    for (const Case& c : cases)
        EXPECT_EQ(StringFormatExtensions::FloatToString(c.value), c.text) << c.text;
}
