/*
 * Computes the easing curves as pure functions of time and looks them up by enum value. An Out
 * curve is its In partner mirrored, 1 - f(1 - x), and an InOut curve joins the two at half size at
 * x = 0.5, except that BackInOut uses a larger constant. Input is not clamped here, so the caller
 * keeps it within 0 to 1.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f; // single precision on purpose: the curves are float curves
// Sets how far the Back curves swing past their ends: about 10% of the range.
constexpr float kBack = 1.70158f;
} // namespace

float Easing::Linear(float x) {
    return x;
}
float Easing::QuadraticIn(float x) {
    return x * x;
}
float Easing::QuadraticOut(float x) {
    return 1.0f - (1.0f - x) * (1.0f - x);
}
// Both halves give 0.5 at x = 0.5, so the curve has no jump there; the other InOut powers work the
// same way.
float Easing::QuadraticInOut(float x) {
    return x < 0.5f ? 2.0f * x * x : 1.0f - std::pow(2.0f - 2.0f * x, 2.0f) / 2.0f;
}
float Easing::CubicIn(float x) {
    return x * x * x;
}
float Easing::CubicOut(float x) {
    return 1.0f - std::pow(1.0f - x, 3.0f);
}
float Easing::CubicInOut(float x) {
    return x < 0.5f ? 4.0f * x * x * x : 1.0f - std::pow(2.0f - 2.0f * x, 3.0f) / 2.0f;
}
float Easing::QuaternaryIn(float x) {
    return x * x * x * x;
}
float Easing::QuaternaryOut(float x) {
    return 1.0f - std::pow(1.0f - x, 4.0f);
}
float Easing::QuaternaryInOut(float x) {
    return x < 0.5f ? 8.0f * x * x * x * x : 1.0f - std::pow(2.0f - 2.0f * x, 4.0f) / 2.0f;
}
float Easing::ExpoIn(float x) {
    // The power alone would give 2^-10, about 0.001, at x = 0, so the end is returned exactly.
    return x == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * x - 10.0f);
}
float Easing::ExpoOut(float x) {
    return x == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * x);
}
float Easing::ExpoInOut(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return x < 0.5f ? std::pow(2.0f, 20.0f * x - 10.0f) / 2.0f
                    : (2.0f - std::pow(2.0f, 10.0f - 20.0f * x)) / 2.0f;
}
float Easing::SineIn(float x) {
    return 1.0f - std::cos(x * kPi / 2.0f);
}
float Easing::SineOut(float x) {
    return std::sin(x * kPi / 2.0f);
}
float Easing::SineInOut(float x) {
    return -(std::cos(kPi * x) - 1.0f) / 2.0f;
}
// A sine with a period of 0.3 in x, fading as 2^(-10x) around 1. At x = 1 the formula alone gives
// about 1.0005, hence the exact ends.
float Easing::ElasticOut(float x) {
    const float c4 = 2.0f * kPi / 3.0f;
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return std::pow(2.0f, -10.0f * x) * std::sin((x * 10.0f - 0.75f) * c4) + 1.0f;
}
float Easing::BounceIn(float x) {
    return 1.0f - BounceOut(1.0f - x);
}
// Four parabolas of equal steepness, each shifted to its own low point: the second has its low
// point of 0.75 at x = 1.5 / 2.75. The first reaches 1 at x = 1 / 2.75.
float Easing::BounceOut(float x) {
    const float n1 = 7.5625f, d1 = 2.75f;
    if (x < 1.0f / d1) return n1 * x * x;
    if (x < 2.0f / d1) {
        x -= 1.5f / d1;
        return n1 * x * x + 0.75f;
    }
    if (static_cast<double>(x) < 2.5 / static_cast<double>(d1)) { // this one threshold is compared in double
        x -= 2.25f / d1;
        return n1 * x * x + 0.9375f;
    }
    x -= 2.625f / d1;
    return n1 * x * x + 0.984375f;
}
float Easing::BounceInOut(float x) {
    // At x = 0.25 this is (1 - BounceOut(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
    return x < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * x)) / 2.0f : (1.0f + BounceOut(2.0f * x - 1.0f)) / 2.0f;
}
float Easing::BackIn(float x) {
    return (kBack + 1.0f) * x * x * x - kBack * x * x;
}
float Easing::BackOut(float x) {
    const float y = x - 1.0f;
    return 1.0f + (kBack + 1.0f) * y * y * y + kBack * y * y;
}
float Easing::BackInOut(float x) {
    // Each half covers only half the range, so the constant is raised to keep the swing near 10%
    // of the whole.
    const float c2 = kBack * 1.525f;
    return x < 0.5f
               ? (std::pow(2.0f * x, 2.0f) * ((c2 + 1.0f) * 2.0f * x - c2)) / 2.0f
               : (std::pow(2.0f * x - 2.0f, 2.0f) * ((c2 + 1.0f) * (x * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
}
float Easing::ElasticIn(float x) {
    const float c4 = 2.0f * kPi / 3.0f;
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 10.75f) * c4);
}

EasingFunction Easing::Get(Ease type) {
    // The position in the table is the enum value, so both must keep the same order. Raising
    // kCount without adding an entry would leave a null pointer in the last slot.
    static constexpr std::array<EasingFunction, kCount> kTable = {
        &Linear,     &QuadraticIn,  &QuadraticOut,  &QuadraticInOut,  &CubicIn,    &CubicOut,
        &CubicInOut, &QuaternaryIn, &QuaternaryOut, &QuaternaryInOut, &ExpoIn,     &ExpoOut,
        &ExpoInOut,  &SineIn,       &SineOut,       &SineInOut,       &ElasticOut, &BounceIn,
        &BounceOut,  &BounceInOut,  &BackIn,        &BackOut,         &BackInOut,  &ElasticIn,
    };
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCount ? kTable[i] : &Linear;
}

} // namespace engine
