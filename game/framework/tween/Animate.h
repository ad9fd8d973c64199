#pragma once
// Typed animations of scene objects, renderers, sound and the camera. Each reads what it needs from its
// target at the call, builds a routine that moves one value along an easing curve a fixed step at a time,
// and returns the Task that runs it (started with no delay; its first step writes the start value at the
// next fixed step). A target that is gone at the call gives no task; one destroyed during the animation
// ends the task at its next step, quietly.
//
//     Animate::MoveY(transform, 2.0f, 1.0f, Easing::Type::SineOut, [] { ... });

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "game/framework/tween/AnimationTypes.h"
#include "game/framework/tween/Easing.h"
#include "game/framework/tween/SteppedRoutine.h"
#include "game/framework/tween/Task.h"
#include "game/framework/tween/TypeConversion.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {
class AudioMixerGroup;
}

namespace Zanto {

class Animate {
public:
    Animate() = delete;

    using TaskPtr = std::shared_ptr<Task>;
    using Callback = std::function<void()>;
    template <class T> using Ref = engine::Ref<T>;

    // Value routines: the setter gets the start value at the first step, one eased value per fixed step,
    // and exactly the end value last, after which the end callback runs.
    static SteppedRoutine FloatAnimationRoutine(float from, float to, float duration, Easing::Type easingType,
                                                std::function<void(float)> result, Callback callback = {});
    static SteppedRoutine VectorAnimationRoutine(glm::vec3 from, glm::vec3 to, float duration,
                                                 Easing::Type easingType,
                                                 std::function<void(glm::vec3)> result,
                                                 Callback callback = {});
    static SteppedRoutine ColorAnimationRoutine(engine::Color from, engine::Color to, float duration,
                                                Easing::Type easingType,
                                                std::function<void(engine::Color)> result,
                                                Callback callback = {});
    // Turns the world rotation `amount` degrees about a world axis, eased, then calls the callback.
    static SteppedRoutine RotateAroundRoutine(Ref<engine::Transform> transform, float amount, glm::vec3 axis,
                                              float duration, Easing::Type easingType = Easing::Type::Linear,
                                              Callback callback = {});

    // One axis of the world position.
    static TaskPtr MoveX(Ref<engine::Transform> target, float to, float duration, Easing::Type easing,
                         Callback callback = {});
    static TaskPtr MoveY(Ref<engine::Transform> target, float to, float duration, Easing::Type easing,
                         Callback callback = {});
    static TaskPtr MoveZ(Ref<engine::Transform> target, float to, float duration, Easing::Type easing,
                         Callback callback = {});
    static TaskPtr TransformOneAxis(Ref<engine::Transform> target, AnimationType::TransformOneAxis type,
                                    float to, float duration, Easing::Type easing, Callback callback = {});
    static TaskPtr TransformOneAxis(Ref<engine::Transform> target, AnimationType::TransformOneAxis type,
                                    float from, float to, float duration, Easing::Type easing,
                                    Callback callback = {});

    // Whole vectors: world position, local position, world and local Euler angles, local scale.
    static TaskPtr Move(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to, float duration,
                        Easing::Type easing, Callback callback = {});
    static TaskPtr Move(Ref<engine::Transform> target, glm::vec3 to, float duration, Easing::Type easing,
                        Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr MoveLocal(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to, float duration,
                             Easing::Type easing, Callback callback = {});
    static TaskPtr MoveLocal(Ref<engine::Transform> target, glm::vec3 to, float duration, Easing::Type easing,
                             Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Rotate(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to, float duration,
                          Easing::Type easing, Callback callback = {});
    static TaskPtr Rotate(Ref<engine::Transform> target, glm::vec3 to, float duration, Easing::Type easing,
                          Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr RotateLocal(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to, float duration,
                               Easing::Type easing, Callback callback = {});
    static TaskPtr RotateLocal(Ref<engine::Transform> target, glm::vec3 to, float duration,
                               Easing::Type easing, Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Scale(Ref<engine::Transform> target, glm::vec3 from, glm::vec3 to, float duration,
                         Easing::Type easing, Callback callback = {});
    static TaskPtr Scale(Ref<engine::Transform> target, glm::vec3 to, float duration, Easing::Type easing,
                         Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Transform(Ref<engine::Transform> target, AnimationType::Transform type, glm::vec3 from,
                             glm::vec3 to, float duration, Easing::Type easing, Callback callback = {});
    static TaskPtr Transform(Ref<engine::Transform> target, AnimationType::Transform type, glm::vec3 to,
                             float duration, Easing::Type easing, Mode mode = Mode::Time,
                             Callback callback = {});
    // The end is the other transform's vector of the same kind, read at the call.
    static TaskPtr Transform(Ref<engine::Transform> target, AnimationType::Transform type,
                             Ref<engine::Transform> targetTransform, float duration, Easing::Type easing,
                             Mode mode = Mode::Time, Callback callback = {});
    // `mode` has no effect: the amount is an angle, not a distance.
    static TaskPtr RotateAround(Ref<engine::Transform> target, float amount, glm::vec3 axis, float duration,
                                Easing::Type easing, Mode mode = Mode::Time, Callback callback = {});

    // Sprite renderers. Sprite<T>: type Color animates the whole colour (T a colour); A the opacity only
    // (T a float), keeping the renderer's red, green and blue of each step; R, G and B give no task.
    template <class T>
    static TaskPtr Sprite(Ref<engine::SpriteRenderer> target, AnimationType::Sprite type, T from, T to,
                          float duration, Easing::Type easing, Callback callback = {});
    static TaskPtr Opacity(Ref<engine::SpriteRenderer> target, float to, float duration, Easing::Type easing,
                           Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Opacity(Ref<engine::SpriteRenderer> target, float from, float to, float duration,
                           Easing::Type easing, Callback callback = {});
    static TaskPtr Color(Ref<engine::SpriteRenderer> target, engine::Color to, float duration,
                         Easing::Type easing, Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Color(Ref<engine::SpriteRenderer> target, engine::Color from, engine::Color to,
                         float duration, Easing::Type easing, Callback callback = {});

    static TaskPtr OrtographicSize(Ref<engine::Camera> target, float from, float to, float duration,
                                   Easing::Type easing, Callback callback = {});
    static TaskPtr OrtographicSize(Ref<engine::Camera> target, float to, float duration, Easing::Type easing,
                                   Callback callback = {});

    // A material property: T a colour, a float, or an int (moved as a float, written truncated toward
    // zero); any other T gives no task. The renderer form animates the renderer's own material instance.
    template <class T>
    static TaskPtr Material(Ref<engine::Renderer> target, const std::string& property, T from, T to,
                            float duration, Easing::Type easing, Callback callback = {});
    template <class T>
    static TaskPtr Material(std::shared_ptr<engine::Material> material, const std::string& property, T from,
                            T to, float duration, Easing::Type easing, Callback callback = {});
    // Opacity of a mesh renderer's own material colour. (Sprite renderers have the colour overloads
    // above: a Renderer overload would make every sprite call ambiguous.)
    static TaskPtr Opacity(Ref<engine::MeshRenderer> target, float from, float to, float duration,
                           Easing::Type easing, Callback callback = {});
    static TaskPtr Opacity(Ref<engine::MeshRenderer> target, float to, float duration, Easing::Type easing,
                           Callback callback = {});

    // Opacity of a label placed in the world (the same label component as on screen).
    static TaskPtr Opacity(Ref<engine::Label> target, float to, float duration, Easing::Type easing,
                           Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Opacity(Ref<engine::Label> target, float from, float to, float duration,
                           Easing::Type easing, Callback callback = {});

    // The weight of a mesh renderer's blend shape.
    static TaskPtr BlendShape(Ref<engine::MeshRenderer> target, int index, float from, float to,
                              float duration, Easing::Type easing, Callback callback = {});
    static TaskPtr BlendShape(Ref<engine::MeshRenderer> target, int index, float to, float duration,
                              Easing::Type easing, Callback callback = {});

    static TaskPtr Volume(Ref<engine::AudioSource> target, float to, float duration, Easing::Type easing,
                          Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Volume(Ref<engine::AudioSource> target, float from, float to, float duration,
                          Easing::Type easing, Callback callback = {});
    // A named parameter of the group's mixer (decibels). No task when the group, its mixer or the
    // parameter is missing.
    static TaskPtr Volume(std::shared_ptr<engine::AudioMixerGroup> group, const std::string& parameterName,
                          float to, float duration, Easing::Type easing, Mode mode = Mode::Time,
                          Callback callback = {});
    static TaskPtr Volume(std::shared_ptr<engine::AudioMixerGroup> group, const std::string& parameterName,
                          float from, float to, float duration, Easing::Type easing, Mode mode = Mode::Time,
                          Callback callback = {});

    // The colour saturation the camera applies when a frame is painted.
    static TaskPtr Saturation(Ref<engine::Camera> target, float to, float duration, Easing::Type easing,
                              Callback callback = {});

    // The routine's duration for a (to) form: seconds as given, or distance over speed. No distance ends
    // at the first step even at speed 0.
    static float DurationFor(Mode mode, float durationOrSpeed, float distance);

private:
    static TaskPtr Run(SteppedRoutine routine);
    static TaskPtr TransformRoutine(Ref<engine::Transform> target, AnimationType::Transform type,
                                    glm::vec3 from, glm::vec3 to, float duration, Easing::Type easing,
                                    Callback callback);
    static TaskPtr MaterialColor(Ref<engine::Renderer> renderer, std::shared_ptr<engine::Material> material,
                                 const std::string& property, engine::Color from, engine::Color to,
                                 float duration, Easing::Type easing, Callback callback);
    static TaskPtr MaterialFloat(Ref<engine::Renderer> renderer, std::shared_ptr<engine::Material> material,
                                 const std::string& property, float from, float to, bool asInt,
                                 float duration, Easing::Type easing, Callback callback);

public:
    // Reads and writes of the vector and one-axis kinds; an unknown kind is the world position (its x
    // for one axis).
    static glm::vec3 InitialValue(const engine::Transform& target, AnimationType::Transform type);
    static float InitialValue(const engine::Transform& target, AnimationType::TransformOneAxis type);
    static void Apply(engine::Transform& target, AnimationType::Transform type, const glm::vec3& value);
    static void Apply(engine::Transform& target, AnimationType::TransformOneAxis type, float value);
};

template <class T>
Animate::TaskPtr Animate::Sprite(Ref<engine::SpriteRenderer> target, AnimationType::Sprite type, T from, T to,
                                 float duration, Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    switch (type) {
    case AnimationType::Sprite::Color: {
        const engine::Color a = TypeConversion::Color(from), b = TypeConversion::Color(to);
        return Run(ColorAnimationRoutine(
            a, b, duration, easing, [target](engine::Color c) { target->SetColor(c); }, std::move(callback)));
    }
    case AnimationType::Sprite::A: {
        const float a = TypeConversion::Float(from), b = TypeConversion::Float(to);
        return Run(FloatAnimationRoutine(
            a, b, duration, easing, [target](float v) { target->SetColor(target->GetColor().WithAlpha(v)); },
            std::move(callback)));
    }
    default:
        return nullptr;
    }
}

template <class T>
Animate::TaskPtr Animate::Material(Ref<engine::Renderer> target, const std::string& property, T from, T to,
                                   float duration, Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    if constexpr (std::is_same_v<T, engine::Color>) {
        return MaterialColor(target, nullptr, property, from, to, duration, easing, std::move(callback));
    } else if constexpr (std::is_same_v<T, float>) {
        return MaterialFloat(target, nullptr, property, from, to, false, duration, easing,
                             std::move(callback));
    } else if constexpr (std::is_same_v<T, int>) {
        return MaterialFloat(target, nullptr, property, static_cast<float>(from), static_cast<float>(to),
                             true, duration, easing, std::move(callback));
    } else {
        return nullptr;
    }
}

template <class T>
Animate::TaskPtr Animate::Material(std::shared_ptr<engine::Material> material, const std::string& property,
                                   T from, T to, float duration, Easing::Type easing, Callback callback) {
    if (!material) return nullptr;
    if constexpr (std::is_same_v<T, engine::Color>) {
        return MaterialColor(nullptr, material, property, from, to, duration, easing, std::move(callback));
    } else if constexpr (std::is_same_v<T, float>) {
        return MaterialFloat(nullptr, material, property, from, to, false, duration, easing,
                             std::move(callback));
    } else if constexpr (std::is_same_v<T, int>) {
        return MaterialFloat(nullptr, material, property, static_cast<float>(from), static_cast<float>(to),
                             true, duration, easing, std::move(callback));
    } else {
        return nullptr;
    }
}

} // namespace Zanto
