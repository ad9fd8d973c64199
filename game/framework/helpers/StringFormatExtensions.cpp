#include "game/framework/helpers/StringFormatExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>
#include <string>

namespace Zanto {
namespace {

// value / unit cut to `decimals` places, trailing zero decimals dropped, then the suffix.
// Whole integers throughout: a counter must never show more than the player holds.
std::string Scaled(std::int64_t value, std::int64_t unit, int decimals, const char* suffix) {
    std::int64_t step = unit;
    for (int i = 0; i < decimals; ++i)
        step /= 10;
    std::int64_t digits = value / step; // truncation: value is positive here
    std::string fraction;
    for (int i = 0; i < decimals; ++i) {
        fraction.insert(fraction.begin(), static_cast<char>('0' + digits % 10));
        digits /= 10;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string text = std::to_string(digits);
    if (!fraction.empty()) text += "." + fraction;
    return text + suffix;
}

} // namespace

std::string StringFormatExtensions::BigValuesRounding(int number) {
    const std::int64_t n = number;
    if (n <= 999) return std::to_string(n);
    if (n <= 9'999) {
        const std::string digits = std::to_string(n);
        return digits.substr(0, digits.size() - 3) + "," + digits.substr(digits.size() - 3);
    }
    if (n <= 99'999) return Scaled(n, 1'000, 1, "K");
    if (n <= 999'999) return Scaled(n, 1'000, 0, "K");
    if (n <= 9'999'999) return Scaled(n, 1'000'000, 2, "M");
    if (n <= 99'999'999) return Scaled(n, 1'000'000, 1, "M");
    if (n <= 999'999'999) return Scaled(n, 1'000'000, 0, "M");
    return Scaled(n, 1'000'000'000, 2, "B");
}

namespace {

// The value with `digits` significant digits in plain notation, trailing zeros dropped.
std::string WithDigits(float value, int digits) {
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, digits - 1 - magnitude);
    std::string text = fmt::format("{:.{}f}", static_cast<double>(value), decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

} // namespace

std::string StringFormatExtensions::FloatToString(float value) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    if (value == 0.0f) return "0";
    // Seven significant digits are all a float holds, and its last bit is rounding noise: steps of 0.1
    // drift to 1.3000001 or 0.6999999. The shortest text that reads back as this float or one of its two
    // neighbours is the number meant (1.3, 0.7); otherwise seven digits.
    const float below = std::nextafter(value, -std::numeric_limits<float>::infinity());
    const float above = std::nextafter(value, std::numeric_limits<float>::infinity());
    for (int digits = 1; digits < 7; ++digits) {
        std::string text = WithDigits(value, digits);
        const float back = std::strtof(text.c_str(), nullptr);
        if (back == value || back == below || back == above) return text;
    }
    return WithDigits(value, 7);
}

} // namespace Zanto
