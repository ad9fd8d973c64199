/*
 * Builds tweens for images, labels and canvas groups: each from/to form pairs a setter for one
 * property with a value routine from Animate and hands both to Task::Create, which starts the task
 * with no delay. The forms without a start value read it from the target during the call and pass
 * it on to the from/to form. Since the first step comes only at a later fixed step, a change made
 * to the target in between does not move the start value. An empty target gives a null task, so
 * callers must test the result before using it.
 */
#include "game/framework/tween/AnimateUI.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/framework/helpers/StringFormatExtensions.h"
#include "game/framework/tween/Animate.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace Zanto {
namespace {

// The whole text has to be one number once outer spaces are dropped. " +12.5 " loses both spaces
// and the plus sign and gives 12.5, while "50%" gives nothing because parsing stops at the percent
// sign.
std::optional<float> ParseNumber(const std::string& text) {
    float value = 0.0f;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    // std::from_chars accepts a leading minus but not a leading plus, so the plus is stepped over
    // here.
    if (first < last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    // Text left over after the number, a value out of float range, and empty or all-space text all
    // count as no number.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

} // namespace

AnimateUI::TaskPtr AnimateUI::Opacity(Ref<engine::Image> target, float to, float duration,
                                      Easing::Type easing, Mode mode, Callback callback) {
    if (!target) return nullptr;
    const float from = target->GetColor().a;
    // The distance is taken as an absolute value, so fading out gives a positive length too. In
    // Speed mode, going from 1 to 0.25 at 0.5 per second covers 0.75 and takes 1.5 seconds.
    return Opacity(target, from, to, Animate::DurationFor(mode, duration, std::fabs(to - from)), easing,
                   std::move(callback));
}

AnimateUI::TaskPtr AnimateUI::Opacity(Ref<engine::Image> target, float from, float to, float duration,
                                      Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    // Captured once and written back with a new alpha at every step, so a red, green or blue
    // change made elsewhere while the tween runs is overwritten by the next step.
    const engine::Color rgb = target->GetColor();
    return Task::Create(Animate::FloatAnimationRoutine(
                            from, to, duration, easing,
                            [target, rgb](float v) { target->SetColor(rgb.WithAlpha(v)); },
                            std::move(callback)),
                        true, 0.0f);
}

AnimateUI::TaskPtr AnimateUI::Fill(Ref<engine::Image> target, float from, float to, float duration,
                                   Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    // The setter captures its own copy of the reference, because it runs long after this call has
    // returned.
    return Task::Create(
        Animate::FloatAnimationRoutine(
            from, to, duration, easing, [target](float v) { target->SetFillAmount(v); }, std::move(callback)),
        true, 0.0f);
}

AnimateUI::TaskPtr AnimateUI::Fill(Ref<engine::Image> target, float to, float duration, Easing::Type easing,
                                   Callback callback) {
    if (!target) return nullptr;
    return Fill(target, target->FillAmount(), to, duration, easing, std::move(callback));
}

AnimateUI::TaskPtr AnimateUI::FillPercentage(Ref<engine::Label> target, float from, float to, float duration,
                                             Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return Task::Create(Animate::FloatAnimationRoutine(
                            from, to, duration, easing,
                            [target](float v) { target->SetText(StringFormatExtensions::FloatToString(v)); },
                            std::move(callback)),
                        true, 0.0f);
}

AnimateUI::TaskPtr AnimateUI::FillPercentage(Ref<engine::Label> target, float to, float duration,
                                             Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    // The start value is whatever text the label shows now, so a label decorated with a unit or a
    // prefix cannot be used with this form.
    const std::optional<float> from = ParseNumber(target->Text());
    if (!from) {
        engine::Log::Error("FillPercentage: the label '" + target->GetGameObject().Name() +
                           "' does not show a number: \"" + target->Text() + "\"");
        // No task exists on this path, so the callback is dropped without being run.
        return nullptr;
    }
    return FillPercentage(target, *from, to, duration, easing, std::move(callback));
}

AnimateUI::TaskPtr AnimateUI::Opacity(Ref<engine::Label> target, float to, float duration,
                                      Easing::Type easing, Mode mode, Callback callback) {
    if (!target) return nullptr;
    const float from = target->GetColor().a;
    return Opacity(target, from, to, Animate::DurationFor(mode, duration, std::fabs(to - from)), easing,
                   std::move(callback));
}

AnimateUI::TaskPtr AnimateUI::Opacity(Ref<engine::Label> target, float from, float to, float duration,
                                      Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    // As with images, the label's colour is fixed at the call and only its alpha moves.
    const engine::Color rgb = target->GetColor();
    return Task::Create(Animate::FloatAnimationRoutine(
                            from, to, duration, easing,
                            [target, rgb](float v) { target->SetColor(rgb.WithAlpha(v)); },
                            std::move(callback)),
                        true, 0.0f);
}

AnimateUI::TaskPtr AnimateUI::Opacity(Ref<engine::CanvasGroup> target, float to, float duration,
                                      Easing::Type easing, Mode mode, Callback callback) {
    if (!target) return nullptr;
    const float from = target->Alpha();
    // A canvas group's alpha is a plain float, so the distance comes straight from it and the
    // from/to form has no colour to preserve.
    return Opacity(target, from, to, Animate::DurationFor(mode, duration, std::fabs(to - from)), easing,
                   std::move(callback));
}

AnimateUI::TaskPtr AnimateUI::Opacity(Ref<engine::CanvasGroup> target, float from, float to, float duration,
                                      Easing::Type easing, Callback callback) {
    if (!target) return nullptr;
    return Task::Create(
        Animate::FloatAnimationRoutine(
            from, to, duration, easing, [target](float v) { target->SetAlpha(v); }, std::move(callback)),
        true, 0.0f);
}

// Does not test the target itself; both Image templates do that before calling. For an opacity
// change they pass two colours with the same red, green and blue, so one colour routine serves
// both cases.
AnimateUI::TaskPtr AnimateUI::ImageColor(Ref<engine::Image> target, engine::Color from, engine::Color to,
                                         float duration, Easing::Type easing, Callback callback) {
    return Task::Create(Animate::ColorAnimationRoutine(
                            from, to, duration, easing, [target](engine::Color c) { target->SetColor(c); },
                            std::move(callback)),
                        true, 0.0f);
}

} // namespace Zanto
