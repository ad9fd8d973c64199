#pragma once
// Easing curves: functions from normalised time (0..1) to progress, f(0) = 0 and f(1) = 1. The first twenty
// (Linear 0 .. BounceInOut 19) keep this order and these formulas for good: the game's own tween library
// reuses them by number. Later entries are extra curves for engine tweens only.

namespace engine {

enum class Ease : int {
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
    // Engine-only curves.
    BackIn = 20,
    BackOut = 21,
    BackInOut = 22,
    ElasticIn = 23,
    Count
};

using EasingFunction = float (*)(float);

class Easing {
public:
    static constexpr int kCount = static_cast<int>(Ease::Count);
    // The curve for `type`; Linear for a value outside the table.
    static EasingFunction Get(Ease type);
    static float Evaluate(Ease type, float x) { return Get(type)(x); }

    static float Linear(float x);
    static float QuadraticIn(float x);
    static float QuadraticOut(float x);
    static float QuadraticInOut(float x);
    static float CubicIn(float x);
    static float CubicOut(float x);
    static float CubicInOut(float x);
    static float QuaternaryIn(float x);
    static float QuaternaryOut(float x);
    static float QuaternaryInOut(float x);
    static float ExpoIn(float x);
    static float ExpoOut(float x);
    static float ExpoInOut(float x);
    static float SineIn(float x);
    static float SineOut(float x);
    static float SineInOut(float x);
    static float ElasticOut(float x);
    static float BounceIn(float x);
    static float BounceOut(float x);
    static float BounceInOut(float x);
    static float BackIn(float x);
    static float BackOut(float x);
    static float BackInOut(float x);
    static float ElasticIn(float x);
};

} // namespace engine
