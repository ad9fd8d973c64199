/*
 * Animates properties of engine objects by feeding eased values into their setters. Typically a
 * public method checks its target, reads a start value if none was given, turns a speed into a
 * duration if asked, and hands a routine with a setter lambda to Run, which makes the task.
 * ValueRoutine does the stepping for floats, vectors and colours, while RotateAroundRoutine has
 * its own loop because it blends quaternions. A missing target usually gives a null TaskPtr, so
 * callers must be ready for one.
 */
#include "game/framework/tween/Animate.h"

#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"
#include "game/framework/tween/AnimateUI.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <utility>

namespace Zanto {
namespace {

// The factor is not clamped, so a curve that leaves the range 0 to 1 overshoots the ends: 10 to 20
// with e = 1.1 gives 21.
float Lerp(float a, float b, float e) {
    return a + (b - a) * e;
}
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float e) {
    return {Lerp(a.x, b.x, e), Lerp(a.y, b.y, e), Lerp(a.z, b.z, e)};
}
engine::Color Lerp(const engine::Color& a, const engine::Color& b, float e) {
    return {Lerp(a.r, b.r, e), Lerp(a.g, b.g, e), Lerp(a.b, b.b, e), Lerp(a.a, b.a, e)};
}

// First step: the start value (every curve is 0 at 0); then one eased value per fixed step; the end value
// exactly once the summed time reaches the duration, and the callback after it.
template <class T>
SteppedRoutine ValueRoutine(T from, T to, float duration, Easing::Type easingType,
                            std::function<void(T)> result, std::function<void()> callback) {
    // The routine takes its arguments by value, so they live in the coroutine's frame after the
    // caller has returned.
    const Easing::EasingMethod ease = Easing::GetEasing(easingType);
    float t = 0.0f;
    while (true) {
        // Tested before the division, so a duration of zero goes straight to the end value and
        // nothing is divided by zero. With a duration of 0.05 and steps of 0.02, t runs 0, 0.02,
        // 0.04, 0.06: three eased values, then the exact end.
        if (t >= duration) {
            result(to);
            if (callback) callback();
            co_return;
        }
        result(Lerp(from, to, ease(t / duration)));
        co_yield StepWait::FixedStep();
        t += engine::Time::FixedDeltaTime();
    }
}

float Distance(const engine::Color& a, const engine::Color& b) {
    // Opacity is not part of the distance of a colour move.
    const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b;
    // Black to white gives the square root of 3, about 1.73, so at speed 1 that change takes about
    // 1.73 seconds.
    return std::sqrt(dr * dr + dg * dg + db * db);
}

} // namespace

// A plain function that hands back the routine of ValueRoutine for floats; the next two do the
// same for vectors and colours.
SteppedRoutine Animate::FloatAnimationRoutine(float from, float to, float duration, Easing::Type easingType,
                                              std::function<void(float)> result, Callback callback) {
    return ValueRoutine<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}

SteppedRoutine Animate::VectorAnimationRoutine(glm::vec3 from, glm::vec3 to, float duration,
                                               Easing::Type easingType, std::function<void(glm::vec3)> result,
                                               Callback callback) {
    return ValueRoutine<glm::vec3>(from, to, duration, easingType, std::move(result), std::move(callback));
}

SteppedRoutine Animate::ColorAnimationRoutine(engine::Color from, engine::Color to, float duration,
                                              Easing::Type easingType,
                                              std::function<void(engine::Color)> result, Callback callback) {
    return ValueRoutine<engine::Color>(from, to, duration, easingType, std::move(result),
                                       std::move(callback));
}

SteppedRoutine Animate::RotateAroundRoutine(Ref<engine::Transform> transform, float amount, glm::vec3 axis,
                                            float duration, Easing::Type easingType, Callback callback) {
    // The start is read once and each step is computed from it, so rounding errors do not add up.
    // The transform must be set on entry; RotateAround checks that before it builds the routine.
    const glm::quat start = transform->Rotation();
    const float length = glm::length(axis);
    // angleAxis needs an axis of length 1. A zero axis cannot be normalized and would give NaN, so
    // the Y axis takes its place.
    const glm::vec3 unit = length > 0.0f ? axis / length : glm::vec3(0, 1, 0);
    // The new turn is multiplied on the left, so it goes about the axis as given and not about the
    // object's own, already rotated axes.
    const glm::quat end = glm::angleAxis(glm::radians(amount), unit) * start;
    const Easing::EasingMethod ease = Easing::GetEasing(easingType);
    float t = 0.0f;
    while (true) {
        if (t >= duration) {
            transform->SetRotation(end);
            if (callback) callback();
            co_return;
        }
        transform->SetRotation(glm::slerp(start, end, ease(t / duration)));
        co_yield StepWait::FixedStep();
        t += engine::Time::FixedDeltaTime();
    }
}

// In Speed mode the number is units per second: a distance of 6 at speed 2 gives 3 seconds. In
// another mode it already is the duration, and the distance plays no part.
float Animate::DurationFor(Mode mode, float durationOrSpeed, float distance) {
    if (mode != Mode::Speed) return durationOrSpeed;
    // Tested before the speed, so an animation with nothing to cover ends at once even at speed 0,
    // where 0 / 0 would give NaN.
    if (distance == 0.0f) return 0.0f;
    // At speed 0 the end is never reached. With an infinite duration t / duration stays 0, so
    // ValueRoutine keeps writing the start value and does not get to its callback.
    if (durationOrSpeed == 0.0f) return std::numeric_limits<float>::infinity();
    return distance / durationOrSpeed;
}

// The routines built in this file become tasks through this one call, so they share the same
// creation arguments.
Animate::TaskPtr Animate::Run(SteppedRoutine routine) {
    return Task::Create(std::move(routine), true, 0.0f);
}

// Reads the property that Apply writes for the same type. The two switches must agree, or an
// animation would start from the value of another property. World position is the default, which
// is where Move lands.
glm::vec3 Animate::InitialValue(const engine::Transform& target, AnimationType::Transform type) {
    switch (type) {
    case AnimationType::Transform::MoveLocal:
        return target.LocalPosition();
    case AnimationType::Transform::Rotate:
        return target.EulerAngles();
    case AnimationType::Transform::RotateLocal:
        return target.LocalEulerAngles();
    case AnimationType::Transform::Scale:
        return target.LocalScale();
    default:
        return target.Position();
    }
}

// Paired in the same way with the single-axis Apply. MoveX has no case of its own and takes the
// default in both.
float Animate::InitialValue(const engine::Transform& target, AnimationType::TransformOneAxis type) {
    switch (type) {
    case AnimationType::TransformOneAxis::MoveY:
        return target.Position().y;
    case AnimationType::TransformOneAxis::MoveZ:
        return target.Position().z;
    case AnimationType::TransformOneAxis::MoveLocalX:
        return target.LocalPosition().x;
    case AnimationType::TransformOneAxis::MoveLocalY:
        return target.LocalPosition().y;
    case AnimationType::TransformOneAxis::MoveLocalZ:
        return target.LocalPosition().z;
    default:
        return target.Position().x;
    }
}

// Writes all three components, so two animations of the same type on one target overwrite each
// other and the later write in a step wins.
void Animate::Apply(engine::Transform& target, AnimationType::Transform type, const glm::vec3& value) {
    switch (type) {
    case AnimationType::Transform::MoveLocal:
        target.SetLocalPosition(value);
        break;
    case AnimationType::Transform::Rotate:
        target.SetEulerAngles(value);
        break;
    case AnimationType::Transform::RotateLocal:
        target.SetLocalEulerAngles(value);
        break;
    case AnimationType::Transform::Scale:
        target.SetLocalScale(value);
        break;
    default:
        target.SetPosition(value);
        break;
    }
}

void Animate::Apply(engine::Transform& target, AnimationType::TransformOneAxis type, float value) {
    // The other two axes keep their values of this moment, so another animation moving them is not undone.
    using Axis = AnimationType::TransformOneAxis;
    // Decides which position is read and which is written back. Both must be in the same space: a
    // local vector stored as a world position would displace an object whose parent is not at the
    // origin.
    const bool local = type == Axis::MoveLocalX || type == Axis::MoveLocalY || type == Axis::MoveLocalZ;
    glm::vec3 p = local ? target.LocalPosition() : target.Position();
    switch (type) {
    case Axis::MoveY:
    case Axis::MoveLocalY:
        p.y = value;
        break;
    case Axis::MoveZ:
    case Axis::MoveLocalZ:
        p.z = value;
        break;
    default:
        p.x = value;
        break;
    }
    if (local) {
        target.SetLocalPosition(p);
    } else {
        target.SetPosition(p);
    }
}

Animate::TaskPtr Animate::MoveX(Ref<engine::Transform> target, float to, float duration, Easing::Type easing,
                                Callback callback) {
    return TransformOneAxis(target, AnimationType::TransformOneAxis::MoveX, to, duration, easing,
                            std::move(callback));
}

Animate::TaskPtr Animate::MoveY(Ref<engine::Transform> target, float to, float duration, Easing::Type easing,
                                Callback callback) {
    return TransformOneAxis(target, AnimationType::TransformOneAxis::MoveY, to, duration, easing,
                            std::move(callback));
}

Animate::TaskPtr Animate::MoveZ(Ref<engine::Transform> target, float to, float duration, Easing::Type easing,
                                Callback callback) {
    return TransformOneAxis(target, AnimationType::TransformOneAxis::MoveZ, to, duration, easing,
                            std::move(callback));
}

// The start value is read during this call, whereas the overload below takes it from the caller.
// The null test comes first because InitialValue needs the target itself.
Animate::TaskPtr Animate::TransformOneAxis(Ref<engine::Transform> target,
                                           AnimationType::TransformOneAxis type, float to, float duration,
                                           Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return TransformOneAxis(target, type, InitialValue(*target, type), to, duration, easing,
                            std::move(callback));
}

Animate::TaskPtr Animate::TransformOneAxis(Ref<engine::Transform> target,
                                           AnimationType::TransformOneAxis type, float from, float to,
                                           float duration, Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    // The lambda copies the Ref and the type because it runs after this call has returned and its
    // parameters are gone.
    return Run(FloatAnimationRoutine(
        from, to, duration, easing, [target, type](float v) { Apply(*target, type, v); },
        std::move(callback)));
}

Animate::TaskPtr Animate::TransformRoutine(Ref<engine::Transform> target, AnimationType::Transform type,
                                           glm::vec3 from, glm::vec3 to, float duration, Easing::Type easing,
                                           Callback callback) {
    if (!target) return nullptr;
    return Run(VectorAnimationRoutine(
        from, to, duration, easing, [target, type](glm::vec3 v) { Apply(*target, type, v); },
        std::move(callback)));
}

// An explicit start comes without a Mode here, so the duration is passed on as a time and never
// read as a speed.
Animate::TaskPtr Animate::Transform(Ref<engine::Transform> target, AnimationType::Transform type,
                                    glm::vec3 from, glm::vec3 to, float duration, Easing::Type easing,
                                    Callback callback) {
    return TransformRoutine(target, type, from, to, duration, easing, std::move(callback));
}

Animate::TaskPtr Animate::Transform(Ref<engine::Transform> target, AnimationType::Transform type,
                                    glm::vec3 to, float duration, Easing::Type easing, Mode mode,
                                    Callback callback) {
    if (!target) return nullptr;
    const glm::vec3 from = InitialValue(*target, type);
    // The distance is the straight line between the two vectors, in the unit of the animated
    // property. From (0,0,0) to (3,4,0) it is 5, so speed 2 takes 2.5 seconds; angles from (0,0,0)
    // to (0,90,0) at speed 45 take 2 seconds.
    return TransformRoutine(target, type, from, to, DurationFor(mode, duration, glm::distance(from, to)),
                            easing, std::move(callback));
}

// The other transform is read once, during this call, so the target goes to where it was then and
// does not follow it. The same property is read from both: with MoveLocal the other's local
// numbers are used, even if the two have different parents.
Animate::TaskPtr Animate::Transform(Ref<engine::Transform> target, AnimationType::Transform type,
                                    Ref<engine::Transform> targetTransform, float duration,
                                    Easing::Type easing, Mode mode, Callback callback) {
    if (!target || !targetTransform) return nullptr;
    return Transform(target, type, InitialValue(*targetTransform, type), duration, easing, mode,
                     std::move(callback));
}

Animate::TaskPtr Animate::Move(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to, float duration,
                               Easing::Type easing, Callback callback) {
    return Transform(target, AnimationType::Transform::Move, from, to, duration, easing, std::move(callback));
}
Animate::TaskPtr Animate::Move(Ref<engine::Transform> target, glm::vec3 to, float duration,
                               Easing::Type easing, Mode mode, Callback callback) {
    return Transform(target, AnimationType::Transform::Move, to, duration, easing, mode, std::move(callback));
}
// Works on the position relative to the parent, so the object still follows a moving parent during
// the animation, whereas Move rewrites the world position at each step.
Animate::TaskPtr Animate::MoveLocal(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to,
                                    float duration, Easing::Type easing, Callback callback) {
    return Transform(target, AnimationType::Transform::MoveLocal, from, to, duration, easing,
                     std::move(callback));
}
Animate::TaskPtr Animate::MoveLocal(Ref<engine::Transform> target, glm::vec3 to, float duration,
                                    Easing::Type easing, Mode mode, Callback callback) {
    return Transform(target, AnimationType::Transform::MoveLocal, to, duration, easing, mode,
                     std::move(callback));
}
// The three angles are blended as plain numbers, not along the shortest turn: from 350 to 10 the
// value runs down through 180 and covers 340 degrees.
Animate::TaskPtr Animate::Rotate(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to, float duration,
                                 Easing::Type easing, Callback callback) {
    return Transform(target, AnimationType::Transform::Rotate, from, to, duration, easing,
                     std::move(callback));
}
Animate::TaskPtr Animate::Rotate(Ref<engine::Transform> target, glm::vec3 to, float duration,
                                 Easing::Type easing, Mode mode, Callback callback) {
    return Transform(target, AnimationType::Transform::Rotate, to, duration, easing, mode,
                     std::move(callback));
}
Animate::TaskPtr Animate::RotateLocal(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to,
                                      float duration, Easing::Type easing, Callback callback) {
    return Transform(target, AnimationType::Transform::RotateLocal, from, to, duration, easing,
                     std::move(callback));
}
Animate::TaskPtr Animate::RotateLocal(Ref<engine::Transform> target, glm::vec3 to, float duration,
                                      Easing::Type easing, Mode mode, Callback callback) {
    return Transform(target, AnimationType::Transform::RotateLocal, to, duration, easing, mode,
                     std::move(callback));
}
Animate::TaskPtr Animate::Scale(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to, float duration,
                                Easing::Type easing, Callback callback) {
    return Transform(target, AnimationType::Transform::Scale, from, to, duration, easing,
                     std::move(callback));
}
// In Speed mode all three axes count towards the distance: (1,1,1) to (2,2,2) is about 1.73, so a
// uniform doubling at speed 1 takes about 1.73 seconds.
Animate::TaskPtr Animate::Scale(Ref<engine::Transform> target, glm::vec3 to, float duration,
                                Easing::Type easing, Mode mode, Callback callback) {
    return Transform(target, AnimationType::Transform::Scale, to, duration, easing, mode,
                     std::move(callback));
}

Animate::TaskPtr Animate::RotateAround(Ref<engine::Transform> target, float amount, glm::vec3 axis,
                                       float duration, Easing::Type easing, Mode, Callback callback) {
    if (!target) return nullptr;
    // No start value is read here; the routine takes the current rotation itself when it begins.
    return Run(RotateAroundRoutine(target, amount, axis, duration, easing, std::move(callback)));
}

Animate::TaskPtr Animate::Opacity(Ref<engine::SpriteRenderer> target, float to, float duration,
                                  Easing::Type easing, Mode mode, Callback callback) {
    if (!target) return nullptr;
    const float from = target->GetColor().a;
    // The difference is made absolute because a fade-out runs downwards: 1 to 0.25 at speed 0.5
    // gives 0.75 / 0.5 = 1.5 seconds. A negative duration would jump to the end at once.
    return Opacity(target, from, to, DurationFor(mode, duration, std::fabs(to - from)), easing,
                   std::move(callback));
}

Animate::TaskPtr Animate::Opacity(Ref<engine::SpriteRenderer> target, float from, float to, float duration,
                                  Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    // Red, green and blue are captured once and written back at each step, so a change made to
    // them during the fade is overwritten. A fade and a colour animation should not run on one
    // sprite together.
    const engine::Color rgb = target->GetColor();
    return Run(FloatAnimationRoutine(
        from, to, duration, easing, [target, rgb](float v) { target->SetColor(rgb.WithAlpha(v)); },
        std::move(callback)));
}

Animate::TaskPtr Animate::Color(Ref<engine::SpriteRenderer> target, engine::Color to, float duration,
                                Easing::Type easing, Mode mode, Callback callback) {
    if (!target) return nullptr;
    const engine::Color from = target->GetColor();
    // Since Distance leaves out alpha, a change of alpha alone has distance 0 in Speed mode and is
    // applied at once.
    return Color(target, from, to, DurationFor(mode, duration, Distance(from, to)), easing,
                 std::move(callback));
}

Animate::TaskPtr Animate::Color(Ref<engine::SpriteRenderer> target, engine::Color from, engine::Color to,
                                float duration, Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return Run(ColorAnimationRoutine(
        from, to, duration, easing, [target](engine::Color c) { target->SetColor(c); }, std::move(callback)));
}

Animate::TaskPtr Animate::OrtographicSize(Ref<engine::Camera> target, float from, float to, float duration,
                                          Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return Run(FloatAnimationRoutine(
        from, to, duration, easing, [target](float v) { target->SetOrthographicSize(v); },
        std::move(callback)));
}

Animate::TaskPtr Animate::OrtographicSize(Ref<engine::Camera> target, float to, float duration,
                                          Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    // The current size becomes the start. There is no Mode for the camera size, so the duration is
    // a time.
    return OrtographicSize(target, target->OrthographicSize(), to, duration, easing, std::move(callback));
}

Animate::TaskPtr Animate::MaterialColor(Ref<engine::Renderer> renderer,
                                        std::shared_ptr<engine::Material> material,
                                        const std::string& property, engine::Color from, engine::Color to,
                                        float duration, Easing::Type easing, Callback callback) {
    // A given material wins, and the renderer may then be empty. Without one the renderer must be
    // set; its material is fetched again at each step, so one swapped in during the animation
    // receives the later values.
    const bool useRenderer = material == nullptr;
    return Run(ColorAnimationRoutine(
        from, to, duration, easing,
        [renderer, material, property, useRenderer](engine::Color c) {
            engine::Material& m = useRenderer ? renderer->GetMaterial() : *material;
            m.SetColor(property, c);
        },
        std::move(callback)));
}

Animate::TaskPtr Animate::MaterialFloat(Ref<engine::Renderer> renderer,
                                        std::shared_ptr<engine::Material> material,
                                        const std::string& property, float from, float to, bool asInt,
                                        float duration, Easing::Type easing, Callback callback) {
    const bool useRenderer = material == nullptr;
    return Run(FloatAnimationRoutine(
        from, to, duration, easing,
        [renderer, material, property, useRenderer, asInt](float v) {
            engine::Material& m = useRenderer ? renderer->GetMaterial() : *material;
            if (asInt) {
                // Truncation goes towards zero. On a curve that stays within its ends, 0 to 3
                // shows 0, 1 and 2 on the way, and 3 once the value reaches it.
                m.SetInt(property, static_cast<int>(std::trunc(v)));
            } else {
                m.SetFloat(property, v);
            }
        },
        std::move(callback)));
}

Animate::TaskPtr Animate::Opacity(Ref<engine::MeshRenderer> target, float from, float to, float duration,
                                  Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    // The colour comes from the material in place at the call, while each step writes to the
    // material the renderer has by then.
    const engine::Color rgb = target->GetMaterial().GetColor();
    return Run(FloatAnimationRoutine(
        from, to, duration, easing,
        [target, rgb](float v) { target->GetMaterial().SetColor(rgb.WithAlpha(v)); }, std::move(callback)));
}

Animate::TaskPtr Animate::Opacity(Ref<engine::MeshRenderer> target, float to, float duration,
                                  Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return Opacity(target, target->GetMaterial().GetColor().a, to, duration, easing, std::move(callback));
}

// Labels are animated by AnimateUI, so the two label overloads test nothing themselves and hand
// back what it returns.
Animate::TaskPtr Animate::Opacity(Ref<engine::Label> target, float to, float duration, Easing::Type easing,
                                  Mode mode, Callback callback) {
    return AnimateUI::Opacity(target, to, duration, easing, mode, std::move(callback));
}

Animate::TaskPtr Animate::Opacity(Ref<engine::Label> target, float from, float to, float duration,
                                  Easing::Type easing, Callback callback) {
    return AnimateUI::Opacity(target, from, to, duration, easing, std::move(callback));
}

// The index goes to the renderer as it comes, so the caller must pass one that exists on the mesh.
Animate::TaskPtr Animate::BlendShape(Ref<engine::MeshRenderer> target, int index, float from, float to,
                                     float duration, Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return Run(FloatAnimationRoutine(
        from, to, duration, easing, [target, index](float v) { target->SetBlendShapeWeight(index, v); },
        std::move(callback)));
}

Animate::TaskPtr Animate::BlendShape(Ref<engine::MeshRenderer> target, int index, float to, float duration,
                                     Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return BlendShape(target, index, target->GetBlendShapeWeight(index), to, duration, easing,
                      std::move(callback));
}

Animate::TaskPtr Animate::Volume(Ref<engine::AudioSource> target, float to, float duration,
                                 Easing::Type easing, Mode mode, Callback callback) {
    if (!target) return nullptr;
    const float from = target->Volume();
    // As with opacity, the distance is the absolute difference: 0.2 to 0.8 at speed 0.3 takes 2
    // seconds.
    return Volume(target, from, to, DurationFor(mode, duration, std::fabs(to - from)), easing,
                  std::move(callback));
}

Animate::TaskPtr Animate::Volume(Ref<engine::AudioSource> target, float from, float to, float duration,
                                 Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return Run(FloatAnimationRoutine(
        from, to, duration, easing, [target](float v) { target->SetVolume(v); }, std::move(callback)));
}

Animate::TaskPtr Animate::Volume(std::shared_ptr<engine::AudioMixerGroup> group,
                                 const std::string& parameterName, float to, float duration,
                                 Easing::Type easing, Mode mode, Callback callback) {
    if (!group) return nullptr;
    std::shared_ptr<engine::AudioMixer> mixer = group->Mixer();
    float from = 0.0f;
    // GetFloat both fills in the start value and tells whether it could be read. On failure no
    // animation is made, because from would not hold the parameter's real value.
    if (!mixer || !mixer->GetFloat(parameterName, from)) return nullptr;
    // Duration and mode are passed on unconverted because the overload below calls DurationFor.
    // Converting here as well would treat the resulting time as a speed.
    return Volume(group, parameterName, from, to, duration, easing, mode, std::move(callback));
}

Animate::TaskPtr Animate::Volume(std::shared_ptr<engine::AudioMixerGroup> group,
                                 const std::string& parameterName, float from, float to, float duration,
                                 Easing::Type easing, Mode mode, Callback callback) {
    if (!group || !group->Mixer()) return nullptr;
    // A shared pointer in the lambda would keep the group alive as long as the animation; the weak
    // one lets it go.
    std::weak_ptr<engine::AudioMixerGroup> weak = group;
    return Run(FloatAnimationRoutine(
        from, to, DurationFor(mode, duration, std::fabs(to - from)), easing,
        [weak, parameterName](float v) {
            auto g = weak.lock();
            auto mixer = g ? g->Mixer() : nullptr;
            // If the group or its mixer disappears midway, the exception leaves the routine at
            // this step, so the end value and the callback are not reached.
            if (!mixer) throw engine::MissingReference("The mixer of the animated group is gone.");
            mixer->SetFloat(parameterName, v);
        },
        std::move(callback)));
}

Animate::TaskPtr Animate::Saturation(Ref<engine::Camera> target, float to, float duration,
                                     Easing::Type easing, Callback callback) {
    // Must come before the routine is built, since the current saturation is read from the target
    // as an argument of that call.
    if (!target) return nullptr;
    return Run(FloatAnimationRoutine(
        target->Saturation(), to, duration, easing, [target](float v) { target->SetSaturation(v); },
        std::move(callback)));
}

} // namespace Zanto
