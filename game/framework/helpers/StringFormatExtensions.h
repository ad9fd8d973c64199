#pragma once
// The compact number text every currency counter shows, and the one way a float is written in a text.

#include <string>

namespace Zanto {

class StringFormatExtensions {
public:
    StringFormatExtensions() = delete;

    // Up to 999 (and every negative number) as is; 1,000-9,999 with a thousands separator; then
    // thousands ("12.3K", "123K"), millions ("1.23M", "12.3M", "123M") and billions ("2.14B"). The shown
    // digits are cut, never rounded up, and a zero decimal is dropped ("10K", "1.2M").
    static std::string BigValuesRounding(int number);

    // At most 7 significant digits, plain notation, no trailing zeros: 1.3 (never 1.3000001), 0.7 (never
    // 0.6999999, the float next to 0.7), 0.8, 2, -0.25, 0.3333333.
    static std::string FloatToString(float value);
};

} // namespace Zanto
