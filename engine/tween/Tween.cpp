/*
 * Animates values over time. A maker builds a TweenCore whose `capture` reads the start values and
 * whose `apply` writes the value for an eased progress, and Register puts it in the Manager's
 * lists. When the Tweens stage runs, StepAll hands each core its frame time, and Step runs the
 * delay, the start, the loops, the value and the end. A Tween is a handle on a shared core, so
 * settings and kills change the state that Step reads. An ended core only turns inactive; StepAll
 * drops it from the list after the pass.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/FrameHook.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace detail {

// The state of one tween. It waits out its delay, starts once, and ends when `active` turns false,
// which is never undone.
struct TweenCore {
    // Used only as an address to compare in Matches; whether the object still lives is read from
    // targetLife.
    const void* target = nullptr;
    std::shared_ptr<ObjectLife> targetLife; // none: the tween has no scene object to outlive

    double duration = 0.0; // or the speed, until the start when speed based
    double delay = 0.0;
    Ease ease = Ease::QuadraticOut;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool unscaled = false;

    double delayElapsed = 0.0;
    double elapsed = 0.0;
    // Counts the loops finished before the current one, so a tween of 3 loops ends with 2 here.
    int completedLoops = 0;
    bool started = false;
    bool active = true;
    bool paused = false;
    bool completed = false;

    // Reads the start values; returns the distance to cover (for speed-based timing).
    std::function<double()> capture;
    // Sets the value for a progress (eased, 0 at the start, 1 at the end; may overshoot).
    std::function<void(float)> apply;
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    // Made on the first AwaitCompletion; null when nobody waits.
    std::shared_ptr<CompletionSource<void>> done;

    // An object in the middle of its destruction already counts as gone. The makers' lambdas hold
    // raw pointers, so Step asks this before it starts or moves a tween.
    bool TargetGone() const { return targetLife && (!targetLife->alive || targetLife->destroying); }
    void Finish() {
        // Cleared first, so a Kill on this tween from the kill callback finds it inactive and does
        // nothing.
        active = false;
        // Callbacks may hold the target or the caller's state; let them go with the tween.
        auto kill = std::move(onKill);
        // The kill callback was moved out above, so it still runs after the rest has been
        // released.
        onStart = onUpdate = onComplete = nullptr;
        capture = nullptr;
        apply = nullptr;
        if (kill) World::Guarded("a tween's kill callback", nullptr, kill);
        // Waiters wake after a plain kill as well as after a completion; IsComplete tells the two
        // apart.
        if (done) done->TrySetResult();
    }
};

} // namespace detail

using detail::TweenCore;

namespace {

// In seconds. Summed frame times can land a hair below the target, and without this slack a tween
// would run one frame too long.
constexpr double kEpsilon = 1e-6;

// `tweens` is walked by index in StepAll, so while `stepping` is set new cores go to `added`, and
// the list neither grows nor shrinks under the loop.
struct Manager {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    std::vector<std::shared_ptr<TweenCore>> added; // made while the stage runs; stepped from the next frame
    bool stepping = false;
};

Manager& M() {
    static Manager m;
    return m;
}

void StageHook() {
    Tween::StepAll();
}
// constinit makes the compiler refuse any run-time initialisation, so the hook does not depend on
// the order in which globals are built.
constinit FrameHook g_hook(FrameStage::Tweens, &StageHook);

// Called first by each function that uses the lists, so none of them sees tweens of an old World.
// Those cores are dropped without Finish, so their kill callbacks do not run.
void Ensure() {
    if (g_hook.Ensure()) {
        // A fresh World: tweens of the old one are gone with their targets.
        Manager& m = M();
        m.tweens.clear();
        m.added.clear();
    }
}

float Progress(const TweenCore& c, double t) {
    const double d = c.duration;
    // A zero duration reads as finished, and an infinite one as progress 0. Time is clamped before
    // easing, so only the curve itself can leave the range 0 to 1.
    const float x = d <= 0.0 ? 1.0f : static_cast<float>(std::clamp(t / d, 0.0, 1.0));
    return Easing::Evaluate(c.ease, x);
}

void Call(const std::function<void()>& fn, const char* what) {
    if (fn) World::Guarded(what, nullptr, fn);
}

// Puts the value at the end of the last loop and runs the completion callback.
void CompleteNow(TweenCore& c) {
    if (!c.active) return;
    // A tween completed before its first step still needs its start values: a yoyo may have to
    // return to them, and a path has no samples until capture builds them.
    if (!c.started) {
        c.started = true;
        if (c.capture) c.capture();
        Call(c.onStart, "a tween's start callback");
    }
    if (!c.TargetGone() && c.apply) {
        // A yoyo with an even number of loops ends where it began: 2 loops go there and back. An
        // endless one is put at the far end.
        const bool backwards = c.loopType == LoopType::Yoyo && c.loops > 0 && c.loops % 2 == 0;
        c.apply(backwards ? 0.0f : 1.0f);
    }
    c.completed = true;
    // Called through a copy, because a callback that kills this tween makes Finish empty
    // c.onComplete while it runs.
    auto complete = c.onComplete;
    Call(complete, "a tween's completion callback");
    c.Finish();
}

// Advances one tween by `dt` seconds. The callbacks may kill the tween, which empties `capture`
// and `apply`, so those are tested before each use.
void Step(TweenCore& c, double dt) {
    if (!c.active || c.paused) return;
    // This end is not a completion: the kill callback runs, but the completion callback does not
    // and `completed` stays false.
    if (c.TargetGone()) {
        c.Finish();
        return;
    }
    if (c.delayElapsed < c.delay) {
        c.delayElapsed += dt;
        if (c.delayElapsed + kEpsilon < c.delay) return;
        // Time left over from the delay goes into the tween: with a delay of 0.5, 0.48 elapsed and
        // a dt of 0.05, the tween starts with 0.03.
        dt = std::max(0.0, c.delayElapsed - c.delay);
    }
    if (!c.started) {
        c.started = true;
        // Read after the delay, so the tween starts from wherever the target is by then.
        const double distance = c.capture ? c.capture() : 0.0;
        if (c.speedBased) {
            // Until this point `duration` holds units per second: a distance of 10 at speed 5
            // becomes 2 s. With speed 0 and some distance to cover the duration is infinite, so
            // the value stays at the start.
            const double speed = c.duration;
            c.duration = speed > 0.0 ? distance / speed
                                     : (distance == 0.0 ? 0.0 : std::numeric_limits<double>::infinity());
        }
        Call(c.onStart, "a tween's start callback");
        // The start callback may have killed the tween.
        if (!c.active) return;
    }
    c.elapsed += dt;
    // With a duration of 0 and endless loops the while below would never end.
    if (c.duration > 0.0) {
        // One long frame can finish several loops, and the remainder carries over: an endless
        // tween of 0.1 s stepped by 0.25 s counts 2 loops and has 0.05 s elapsed.
        while (c.elapsed + kEpsilon >= c.duration && (c.loops < 0 || c.completedLoops + 1 < c.loops)) {
            // The tolerance can make the difference slightly negative, hence the max.
            c.elapsed = std::max(0.0, c.elapsed - c.duration);
            ++c.completedLoops;
        }
    }
    // A negative loop count means endless, so there is no last loop.
    const bool lastLoop = c.loops >= 0 && c.completedLoops + 1 >= c.loops;
    if (lastLoop && c.elapsed + kEpsilon >= c.duration) {
        // The end value bypasses the curve, so the tween lands on exactly 0 or 1 whatever the last
        // frame's time was.
        if (c.apply) {
            // Odd loops run backwards: the last of 2 loops has completedLoops 1 and ends at 0,
            // which agrees with CompleteNow.
            const bool backwards = c.loopType == LoopType::Yoyo && c.completedLoops % 2 == 1;
            c.apply(backwards ? 0.0f : 1.0f);
        }
        Call(c.onUpdate, "a tween's update callback");
        c.completed = true;
        auto complete = c.onComplete;
        Call(complete, "a tween's completion callback");
        c.Finish();
        return;
    }
    float p = Progress(c, c.elapsed);
    // The eased value is mirrored, not the time, so the way back passes the same values as the way
    // out, and an overshoot of 1.1 becomes -0.1.
    if (c.loopType == LoopType::Yoyo && c.completedLoops % 2 == 1) p = 1.0f - p;
    if (c.apply) c.apply(p);
    Call(c.onUpdate, "a tween's update callback");
}

std::shared_ptr<TweenCore> NewCore(const Object* target, float duration) {
    auto c = std::make_shared<TweenCore>();
    c->target = target;
    // Without a target there is no life to watch, so TargetGone stays false.
    if (target) c->targetLife = target->Life();
    c->duration = std::max(0.0f, duration);
    return c;
}

bool Matches(const TweenCore& c, const Object& target) {
    if (c.target == &target) return true;
    // The transform makers store the Transform as target, so a search by GameObject has to look at
    // its transform too.
    if (auto* go = dynamic_cast<const GameObject*>(&target)) return c.target == &go->GetTransform();
    return false;
}

// Catmull-Rom style tangent scale: 1/6 passes through the points as Catmull-Rom does; the Bezier spline
// rounds its corners a little more.
glm::vec3 SplinePoint(const std::vector<glm::vec3>& p, size_t seg, float t, PathType type) {
    // `seg` + 1 must be a valid index.
    const glm::vec3& p1 = p[seg];
    const glm::vec3& p2 = p[seg + 1];
    if (type == PathType::Linear) return p1 + (p2 - p1) * t;
    // At either end of the path the missing neighbour is replaced by the end point itself.
    const glm::vec3& p0 = seg > 0 ? p[seg - 1] : p1;
    const glm::vec3& p3 = seg + 2 < p.size() ? p[seg + 2] : p2;
    const float k = type == PathType::CatmullRom ? 1.0f / 6.0f : 1.0f / 4.0f;
    // The neighbours' difference gives the inner control points of a cubic Bezier from p1 to p2.
    // For points 0, 6, 12 on one axis, segment 0 with k = 1/6 gets c1 = 0 + 6/6 = 1 and c2 = 6 -
    // 12/6 = 4.
    const glm::vec3 c1 = p1 + (p2 - p0) * k;
    const glm::vec3 c2 = p2 - (p3 - p1) * k;
    const float u = 1.0f - t;
    return u * u * u * p1 + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * p2;
}

// A path cut into straight pieces, with the distance along it at each sample. Build must run after
// `points` changes, because At reads the samples.
struct PathData {
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> samples; // evenly in parameter; lengths below for even speed
    std::vector<float> lengths;     // cumulative
    PathType type = PathType::Linear;
    int resolution = 10;

    void Build() {
        samples.clear();
        lengths.clear();
        if (points.size() < 2) return;
        // A straight segment needs only its ends.
        const int per = type == PathType::Linear ? 1 : std::max(1, resolution);
        // Each segment adds its start but not its end, so joints are not doubled; the last point
        // follows after the loop. Three points at resolution 10 give 21 samples.
        for (size_t seg = 0; seg + 1 < points.size(); ++seg)
            for (int i = 0; i < per; ++i)
                samples.push_back(
                    SplinePoint(points, seg, static_cast<float>(i) / static_cast<float>(per), type));
        samples.push_back(points.back());
        lengths.push_back(0.0f);
        for (size_t i = 1; i < samples.size(); ++i)
            lengths.push_back(lengths.back() + glm::length(samples[i] - samples[i - 1]));
    }
    float Length() const { return lengths.empty() ? 0.0f : lengths.back(); }
    // Treats progress as a share of the length. Samples evenly spaced in the curve's parameter are
    // not evenly spaced in distance, so indexing them directly would make the speed vary.
    glm::vec3 At(float progress) const {
        if (samples.empty()) return points.empty() ? glm::vec3(0.0f) : points.front();
        const float total = Length();
        // All points coincide, and the divisions below would have no length to work with. Past
        // this check there are at least two samples.
        if (total <= 0.0f) return samples.back();
        const float d = progress * total;
        if (d <= 0.0f) {
            // Overshooting eases run on past the ends along the first and last pieces.
            const glm::vec3 dir = samples[1] - samples[0];
            const float len = lengths[1];
            return len > 0.0f ? samples[0] + dir * (d / len) : samples[0];
        }
        // With lengths 0, 4, 10 and d = 7 this finds index 2; the span is 6 and t = 0.5, halfway
        // along the second piece.
        auto it = std::lower_bound(lengths.begin(), lengths.end(), d);
        if (it == lengths.end()) {
            const size_t n = samples.size();
            const float len = lengths[n - 1] - lengths[n - 2];
            const glm::vec3 dir = samples[n - 1] - samples[n - 2];
            return len > 0.0f ? samples[n - 1] + dir * ((d - total) / len) : samples[n - 1];
        }
        const size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - lengths.begin()));
        const float span = lengths[i] - lengths[i - 1];
        const float t = span > 0.0f ? (d - lengths[i - 1]) / span : 1.0f;
        return samples[i - 1] + (samples[i] - samples[i - 1]) * t;
    }
};

} // namespace

// ---- makers ---------------------------------------------------------------------------------------------

Tween Tween::Register(std::shared_ptr<TweenCore> core) {
    // Has to come before the push: on a fresh World it clears the lists, and would take the new
    // tween with them.
    Ensure();
    Manager& m = M();
    // Appended, never replacing: the list order is the creation order the stage steps in.
    (m.stepping ? m.added : m.tweens).push_back(core);
    return Tween(std::move(core));
}

namespace {
// Builds a core for a vec3 property read by `get` and written by `set`. The two lambdas share
// `from` on the heap: capture fills it at the start and apply reads it. Progress is not clamped,
// so from 0 to 10 a progress of 1.1 gives 11.
std::shared_ptr<TweenCore> VectorCore(Transform& target, glm::vec3 (*get)(const Transform&),
                                      void (*set)(Transform&, const glm::vec3&), const glm::vec3& to,
                                      float duration) {
    auto core = NewCore(&target, duration);
    auto from = std::make_shared<glm::vec3>(0.0f);
    Transform* t = &target;
    core->capture = [t, from, get, to] {
        *from = get(*t);
        return static_cast<double>(glm::length(to - *from));
    };
    core->apply = [t, from, set, to](float p) { set(*t, *from + (to - *from) * p); };
    return core;
}
} // namespace

Tween Tween::Move(Transform& target, const glm::vec3& to, float duration) {
    return Register(VectorCore(
        target, [](const Transform& t) { return t.Position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }, to, duration));
}

Tween Tween::LocalMove(Transform& target, const glm::vec3& to, float duration) {
    return Register(VectorCore(
        target, [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, to, duration));
}

Tween Tween::LocalMoveY(Transform& target, float to, float duration) {
    auto core = NewCore(&target, duration);
    auto from = std::make_shared<float>(0.0f);
    Transform* t = &target;
    core->capture = [t, from, to] {
        *from = t->LocalPosition().y;
        return static_cast<double>(std::abs(to - *from));
    };
    core->apply = [t, from, to](float p) {
        glm::vec3 v = t->LocalPosition(); // the other axes stay as others set them
        v.y = *from + (to - *from) * p;
        t->SetLocalPosition(v);
    };
    return Register(std::move(core));
}

// Each angle is blended as a plain number, with no shortest way round: from 350 to 10 it turns
// back through 340 degrees. A speed is in degrees per second.
Tween Tween::LocalRotate(Transform& target, const glm::vec3& eulerDegrees, float duration) {
    return Register(VectorCore(
        target, [](const Transform& t) { return t.LocalEulerAngles(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalEulerAngles(v); }, eulerDegrees, duration));
}

Tween Tween::Scale(Transform& target, const glm::vec3& to, float duration) {
    return Register(VectorCore(
        target, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, to, duration));
}

Tween Tween::Scale(Transform& target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

namespace {
// Moves along the straight line to `to` and adds equal hops on y. The distance it reports is that
// of the line, so speed-based timing ignores the hops.
std::shared_ptr<TweenCore> JumpCore(Transform& target, const glm::vec3& to, float power, int jumps,
                                    float duration, bool local) {
    auto core = NewCore(&target, duration);
    auto from = std::make_shared<glm::vec3>(0.0f);
    Transform* t = &target;
    jumps = std::max(1, jumps);
    core->capture = [t, from, to, local] {
        *from = local ? t->LocalPosition() : t->Position();
        return static_cast<double>(glm::length(to - *from));
    };
    core->apply = [t, from, to, power, jumps, local](float p) {
        glm::vec3 v = *from + (to - *from) * p;
        const float f = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(jumps);
        // Progress within the current hop. At the end it is forced to 0, so the target lands
        // exactly on `to`; an overshooting ease adds no further hop.
        const float within = p >= 1.0f ? 0.0f : f - std::floor(f);
        // 4w(1 - w) is 1 at w = 0.5, so `power` is the height of a hop. With 2 jumps, progress
        // 0.25 is the top of the first hop and 0.5 its landing.
        v.y += power * 4.0f * within * (1.0f - within);
        if (local)
            t->SetLocalPosition(v);
        else
            t->SetPosition(v);
    };
    return core;
}
} // namespace

Tween Tween::Jump(Transform& target, const glm::vec3& to, float power, int jumps, float duration) {
    return Register(JumpCore(target, to, power, jumps, duration, false));
}

Tween Tween::LocalJump(Transform& target, const glm::vec3& to, float power, int jumps, float duration) {
    return Register(JumpCore(target, to, power, jumps, duration, true));
}

Tween Tween::Path(Transform& target, std::vector<glm::vec3> points, float duration, PathType type,
                  AxisConstraint locked, int resolution) {
    auto core = NewCore(&target, duration);
    auto path = std::make_shared<PathData>();
    path->points = std::move(points);
    path->type = type;
    path->resolution = std::clamp(resolution, 1, 100);
    Transform* t = &target;
    // The position at the start becomes the first point, so the caller lists only the places to
    // visit. This changes `points` and must run once, which holds because Step and CompleteNow set
    // `started` before they call it.
    core->capture = [t, path] {
        path->points.insert(path->points.begin(), t->Position());
        path->Build();
        return static_cast<double>(path->Length());
    };
    core->apply = [t, path, locked](float p) {
        glm::vec3 v = path->At(p);
        // A locked axis takes the target's present value each time, so other code may still move
        // it. The path's length counts that axis all the same.
        const glm::vec3 now = t->Position();
        if (locked == AxisConstraint::X) v.x = now.x;
        if (locked == AxisConstraint::Y) v.y = now.y;
        if (locked == AxisConstraint::Z) v.z = now.z;
        t->SetPosition(v);
    };
    return Register(std::move(core));
}

Tween Tween::AnchoredPosition(RectTransform& target, const glm::vec2& to, float duration) {
    auto core = NewCore(&target, duration);
    auto from = std::make_shared<glm::vec2>(0.0f);
    RectTransform* r = &target;
    core->capture = [r, from, to] {
        *from = r->AnchoredPosition();
        return static_cast<double>(glm::length(to - *from));
    };
    core->apply = [r, from, to](float p) { r->SetAnchoredPosition(*from + (to - *from) * p); };
    return Register(std::move(core));
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    // No target, so Kill by object does not find this tween unless SetTarget gives it one.
    auto core = NewCore(nullptr, duration);
    // Both ends are known already; capture only supplies the distance for speed-based timing.
    core->capture = [from, to] { return static_cast<double>(std::abs(to - from)); };
    core->apply = [from, to, setter = std::move(setter)](float p) {
        if (setter) setter(from + (to - from) * p);
    };
    return Register(std::move(core));
}

Tween Tween::Int(int from, int to, float duration, std::function<void(int)> setter) {
    auto core = NewCore(nullptr, duration);
    core->capture = [from, to] { return static_cast<double>(std::abs(to - from)); };
    core->apply = [from, to, setter = std::move(setter)](float p) {
        const double v = from + (static_cast<double>(to) - from) * p;
        // Rounds to the nearest integer, halves away from zero: 0 to 3 at progress 0.5 is 1.5 and
        // gives 2.
        if (setter) setter(static_cast<int>(std::lround(v)));
    };
    return Register(std::move(core));
}

// ---- settings and control -------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (m_core) m_core->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Refused after the start, because a longer delay would send Step back into its waiting branch
    // in the middle of the tween.
    if (m_core && !m_core->started) m_core->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (m_core) {
        // 0 is taken as one loop, and a negative count as endless.
        m_core->loops = loops == 0 ? 1 : loops;
        m_core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    // Fixed at the start, when Step turns the speed into a duration.
    if (m_core && !m_core->started) m_core->speedBased = speedBased;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (m_core) m_core->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(const Object& target) {
    // Changes which object Kill and IsTweening match and whose end stops the tween; the values
    // still go to the object given to the maker.
    if (m_core) {
        m_core->target = &target;
        m_core->targetLife = target.Life();
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    // An ended tween takes no new callbacks, since Finish has already released them and would not
    // run again to let go of what they hold.
    if (m_core && m_core->active) m_core->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (m_core && m_core->active) m_core->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (m_core && m_core->active) m_core->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (m_core && m_core->active) m_core->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!m_core || !m_core->active) return;
    if (complete)
        CompleteNow(*m_core);
    else
        m_core->Finish();
}

void Tween::Pause() {
    // Step returns before it counts the delay, so a pause holds that as well.
    if (m_core) m_core->paused = true;
}
void Tween::Play() {
    if (m_core) m_core->paused = false;
}

bool Tween::IsActive() const {
    return m_core && m_core->active;
}
bool Tween::IsPlaying() const {
    // False during the delay, judged with the same tolerance as Step.
    return m_core && m_core->active && !m_core->paused && m_core->delayElapsed + kEpsilon >= m_core->delay;
}
bool Tween::IsComplete() const {
    return m_core && m_core->completed;
}
float Tween::Duration() const {
    // For a speed-based tween this is the speed until it starts.
    return m_core ? static_cast<float>(m_core->duration) : 0.0f;
}
float Tween::Elapsed() const {
    // Time within the current loop, not over all loops.
    return m_core ? static_cast<float>(m_core->elapsed) : 0.0f;
}

Task<> Tween::AwaitCompletion() const {
    // Nothing will finish an ended or empty tween later, so the caller gets a task that is already
    // done.
    if (!m_core || !m_core->active) {
        CompletionSource<void> finished;
        finished.TrySetResult();
        return finished.GetTask();
    }
    if (!m_core->done) m_core->done = std::make_shared<CompletionSource<void>>();
    return m_core->done->GetTask();
}

int Tween::Kill(const Object& target, bool complete) {
    Ensure();
    Manager& m = M();
    // Collected before any is ended, because callbacks may add tweens and so invalidate a walk
    // over the lists. The shared pointers also keep the cores alive meanwhile.
    std::vector<std::shared_ptr<TweenCore>> victims;
    for (auto* list : {&m.tweens, &m.added})
        for (auto& c : *list)
            if (c->active && Matches(*c, target)) victims.push_back(c);
    for (auto& c : victims) {
        if (complete)
            CompleteNow(*c);
        else
            c->Finish();
    }
    // The number found; it includes a tween that another victim's callback ended first.
    return static_cast<int>(victims.size());
}

int Tween::KillAll(bool complete) {
    Ensure();
    Manager& m = M();
    std::vector<std::shared_ptr<TweenCore>> victims;
    for (auto* list : {&m.tweens, &m.added})
        for (auto& c : *list)
            if (c->active) victims.push_back(c);
    for (auto& c : victims) {
        if (complete)
            CompleteNow(*c);
        else
            c->Finish();
    }
    return static_cast<int>(victims.size());
}

bool Tween::IsTweening(const Object& target) {
    Ensure();
    Manager& m = M();
    for (auto* list : {&m.tweens, &m.added})
        for (auto& c : *list)
            if (c->active && Matches(*c, target)) return true;
    return false;
}

int Tween::ActiveCount() {
    Ensure();
    Manager& m = M();
    int n = 0;
    // Tweens that are paused or still waiting out their delay count too.
    for (auto* list : {&m.tweens, &m.added})
        for (auto& c : *list)
            if (c->active) ++n;
    return n;
}

void Tween::StepAll() {
    Ensure();
    Manager& m = M();
    m.stepping = true;
    const double scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    // Index loop: steps may kill other tweens (they only turn inactive here) or add new ones (to `added`).
    for (size_t i = 0; i < m.tweens.size(); ++i) {
        // A copy of the pointer, so the core lives through its step even if a callback empties the
        // list.
        std::shared_ptr<TweenCore> c = m.tweens[i];
        Step(*c, c->unscaled ? unscaled : scaled);
    }
    m.stepping = false;
    // Ended cores go only now, so the indices above stay valid during the pass.
    std::erase_if(m.tweens, [](const std::shared_ptr<TweenCore>& c) { return !c->active; });
    // Appended in creation order; a tween made and killed within the same pass never enters the
    // list.
    for (auto& c : m.added)
        if (c->active) m.tweens.push_back(std::move(c));
    m.added.clear();
}

} // namespace engine
