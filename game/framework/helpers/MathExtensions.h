#pragma once
// Float helpers shared by scene bindings.

namespace Zanto {

class MathExtensions {
public:
    MathExtensions() = delete;

    // Maps value from [from1, to1] onto [from2, to2] without clamping; to1 == from1 divides by zero.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    static float Sqr(float f);
    static float SqrRt(float f);
    // Equal within a relative 1e-6, or within eight of the smallest positive float near zero.
    static bool Approx(float f, float f2);
    static bool ApproxZero(float f);
};

} // namespace Zanto
