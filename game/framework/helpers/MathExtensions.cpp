/*
 * Stateless float formulas; the two comparisons use a tolerance that grows with the operands and
 * never falls below kTiny.
 */
#include "game/framework/helpers/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zanto {
namespace {
// The smallest positive single-precision value, times eight.
constexpr float kTiny = 8.0f * std::numeric_limits<float>::denorm_min();
} // namespace

float MathExtensions::Remap(float value, float from1, float to1, float from2, float to2) {
    // For example, 5 from [0, 10] onto [100, 200]: 5 / 10 * 100 + 100 = 150.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float MathExtensions::Sqr(float f) {
    return f * f;
}

float MathExtensions::SqrRt(float f) {
    return std::sqrt(f);
}

bool MathExtensions::Approx(float f, float f2) {
    return std::fabs(f2 - f) < std::max(1e-6f * std::max(std::fabs(f), std::fabs(f2)), kTiny);
}

bool MathExtensions::ApproxZero(float f) {
    // 1e-6 * |f| never exceeds |f|, so only the kTiny floor can make this true.
    return std::fabs(f) < std::max(1e-6f * std::fabs(f), kTiny);
}

} // namespace Zanto
