#pragma once
// What a typed animation moves, and how its duration argument is read.

namespace Zanto {

// Time: the duration argument is seconds. Speed: it is units per second, and the duration becomes the
// distance (measured at the call) divided by it.
enum class Mode { Time = 0, Speed = 1 };

namespace AnimationType {
enum class Transform { Move = 0, MoveLocal = 1, Rotate = 2, RotateLocal = 3, Scale = 4 };
enum class TransformOneAxis {
    MoveX = 0,
    MoveY = 1,
    MoveZ = 2,
    MoveLocalX = 3,
    MoveLocalY = 4,
    MoveLocalZ = 5
};
enum class Sprite { Color = 0, R = 1, G = 2, B = 3, A = 4 };
} // namespace AnimationType

namespace AnimationUIType {
enum class Image { Color = 0, Opacity = 1 };
} // namespace AnimationUIType

} // namespace Zanto
