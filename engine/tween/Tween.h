#pragma once
// engine::Tween: values moved over time, advanced at the tween stage of the frame (8) in scaled time unless
// told otherwise.
//
//   engine::Tween::LocalJump(tile, slot, 1.5f, 1, 0.3f).SetEase(engine::Ease::QuadraticOut)
//       .OnStart([&] { ... }).OnComplete([&] { ... });
//   co_await engine::Tween::Float(0, 1, 0.3f, [&](float v) { bar.SetFill(v); }).AwaitCompletion();
//
// A tween reads its start values when it starts (after its delay). Tweens on one target run side by side:
// a new one never stops an older one, they are stepped in the order they were made (so on a value both
// write, the newest wins each frame), and each runs its own callbacks, so whoever waits on an overtaken
// tween still hears it end. Code that must stop an older tween kills it (by tween or by target).
// Awaiting a tween ends when it is completed or killed, either way; a tween whose target is destroyed is
// killed (no completion callback) at its next step.

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Transform;
class RectTransform;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom, CubicBezier };
// A world axis a path leaves alone: the target keeps its own value on that axis at every step.
enum class AxisConstraint { None, X, Y, Z };

namespace detail {
struct TweenCore;
}

class Tween {
public:
    Tween() = default;

    // Transforms.
    static Tween Move(Transform& target, const glm::vec3& to, float duration);
    static Tween LocalMove(Transform& target, const glm::vec3& to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalRotate(Transform& target, const glm::vec3& eulerDegrees, float duration);
    static Tween Scale(Transform& target, const glm::vec3& to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    // Jumps `jumps` times to `to`, each arc `power` units above the straight line.
    static Tween Jump(Transform& target, const glm::vec3& to, float power, int jumps, float duration);
    static Tween LocalJump(Transform& target, const glm::vec3& to, float power, int jumps, float duration);
    // Moves the world position from where it is through `points` in order. `resolution` is the number of
    // samples per segment used to keep the speed even along curves.
    static Tween Path(Transform& target, std::vector<glm::vec3> points, float duration,
                      PathType type = PathType::Linear, AxisConstraint locked = AxisConstraint::None,
                      int resolution = 10);
    // UI.
    static Tween AnchoredPosition(RectTransform& target, const glm::vec2& to, float duration);
    // Plain values through a setter.
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    static Tween Int(int from, int to, float duration, std::function<void(int)> setter);

    // Settings; each returns the tween for chaining. Ease defaults to QuadraticOut.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` < 0 loops for ever. Restart jumps back to the start each loop; Yoyo goes back and forth.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration given to the maker is a speed in units per second instead; the duration is the
    // distance at the start divided by it.
    Tween& SetSpeedBased(bool speedBased = true);
    // Unscaled time (keeps running while the game is paused).
    Tween& SetUpdate(bool unscaledTime);
    // The object the tween is killed with (makers that take a transform set it already).
    Tween& SetTarget(const Object& target);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Kills the tween; with `complete` it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool Valid() const { return static_cast<bool>(m_core); }
    bool IsActive() const;   // not yet completed or killed
    bool IsPlaying() const;  // active, not paused, past its delay
    bool IsComplete() const; // ran to its end (or was killed with complete)
    float Duration() const;
    float Elapsed() const; // seconds into the current loop

    // A task that ends when the tween is completed or killed.
    Task<> AwaitCompletion() const;
    auto operator co_await() const { return AwaitCompletion().operator co_await(); }

    // By target (a transform, rect transform, or the object set with SetTarget; a game object also reaches
    // the tweens of its transform). Returns how many were killed.
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object& target);
    static int ActiveCount();

    // The tween stage (the frame hook calls this; tests need not).
    static void StepAll();

    const std::shared_ptr<detail::TweenCore>& Core() const { return m_core; }

private:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}
    static Tween Register(std::shared_ptr<detail::TweenCore> core);

    std::shared_ptr<detail::TweenCore> m_core;
};

} // namespace engine
