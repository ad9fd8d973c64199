#pragma once
// The tween library's easing curves, handed out by number. They are the engine's curves: one set of
// formulas for both tween systems, so a designer's choice looks the same wherever it is used.

namespace Zanto {

class Easing {
public:
    Easing() = delete;

    enum class Type : int {
        Linear = 0,
        QuadraticIn = 1,
        QuadraticOut = 2,
        QuadraticInOut = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuaternaryIn = 7,
        QuaternaryOut = 8,
        QuaternaryInOut = 9,
        ExpoIn = 10,
        ExpoOut = 11,
        ExpoInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        ElasticOut = 16,
        BounceIn = 17,
        BounceOut = 18,
        BounceInOut = 19,
    };
    static constexpr int kCount = 20;

    using EasingMethod = float (*)(float);

    // The curve of that type (0..19).
    static EasingMethod GetEasing(Type type);
};

} // namespace Zanto
