#pragma once
// Typed animations of user-interface elements; they behave as those of Animate (a Task started with no
// delay, none for a target that is gone).

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/framework/tween/AnimationTypes.h"
#include "game/framework/tween/Easing.h"
#include "game/framework/tween/Task.h"
#include "game/framework/tween/TypeConversion.h"

#include <functional>
#include <memory>

namespace Zanto {

class AnimateUI {
public:
    AnimateUI() = delete;

    using TaskPtr = std::shared_ptr<Task>;
    using Callback = std::function<void()>;
    template <class T> using Ref = engine::Ref<T>;

    // Opacity of the image colour; red, green and blue stay as they were at the call.
    static TaskPtr Opacity(Ref<engine::Image> target, float to, float duration, Easing::Type easing,
                           Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Opacity(Ref<engine::Image> target, float from, float to, float duration,
                           Easing::Type easing, Callback callback = {});
    static TaskPtr Fill(Ref<engine::Image> target, float from, float to, float duration, Easing::Type easing,
                        Callback callback = {});
    static TaskPtr Fill(Ref<engine::Image> target, float to, float duration, Easing::Type easing,
                        Callback callback = {});
    // The label shows the moving value as a plain number at every step. The (to) form starts from the
    // number the label shows; a label that shows no number is logged and gives no task.
    static TaskPtr FillPercentage(Ref<engine::Label> target, float from, float to, float duration,
                                  Easing::Type easing, Callback callback = {});
    static TaskPtr FillPercentage(Ref<engine::Label> target, float to, float duration, Easing::Type easing,
                                  Callback callback = {});
    static TaskPtr Opacity(Ref<engine::Label> target, float to, float duration, Easing::Type easing,
                           Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Opacity(Ref<engine::Label> target, float from, float to, float duration,
                           Easing::Type easing, Callback callback = {});
    static TaskPtr Opacity(Ref<engine::CanvasGroup> target, float to, float duration, Easing::Type easing,
                           Mode mode = Mode::Time, Callback callback = {});
    static TaskPtr Opacity(Ref<engine::CanvasGroup> target, float from, float to, float duration,
                           Easing::Type easing, Callback callback = {});
    // Color: the whole colour (T a colour). Opacity: the image's colour at the call with the opacity of T
    // (a float).
    template <class T>
    static TaskPtr Image(Ref<engine::Image> target, AnimationUIType::Image type, T to, float duration,
                         Easing::Type easing, Callback callback = {});
    template <class T>
    static TaskPtr Image(Ref<engine::Image> target, AnimationUIType::Image type, T from, T to, float duration,
                         Easing::Type easing, Callback callback = {});

private:
    static TaskPtr ImageColor(Ref<engine::Image> target, engine::Color from, engine::Color to, float duration,
                              Easing::Type easing, Callback callback);
};

template <class T>
AnimateUI::TaskPtr AnimateUI::Image(Ref<engine::Image> target, AnimationUIType::Image type, T to,
                                    float duration, Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    const engine::Color current = target->GetColor();
    switch (type) {
    case AnimationUIType::Image::Color:
        return ImageColor(target, current, TypeConversion::Color(to), duration, easing, std::move(callback));
    case AnimationUIType::Image::Opacity:
        return ImageColor(target, current, current.WithAlpha(TypeConversion::Float(to)), duration, easing,
                          std::move(callback));
    default:
        return nullptr;
    }
}

template <class T>
AnimateUI::TaskPtr AnimateUI::Image(Ref<engine::Image> target, AnimationUIType::Image type, T from, T to,
                                    float duration, Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    const engine::Color current = target->GetColor();
    switch (type) {
    case AnimationUIType::Image::Color:
        return ImageColor(target, TypeConversion::Color(from), TypeConversion::Color(to), duration, easing,
                          std::move(callback));
    case AnimationUIType::Image::Opacity:
        return ImageColor(target, current.WithAlpha(TypeConversion::Float(from)),
                          current.WithAlpha(TypeConversion::Float(to)), duration, easing,
                          std::move(callback));
    default:
        return nullptr;
    }
}

} // namespace Zanto
