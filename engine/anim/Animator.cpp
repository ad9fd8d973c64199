/*
 * Advances enabled animators once per frame and lets other code steer them by state name and
 * parameter. OnEnable and OnDisable maintain a registry, which AdvanceAll, run by the frame hook,
 * copies and walks. Within a step, Advance moves the time, FireEvents calls the clip events
 * passed, and Holds tests transition conditions against m_values, one float per parameter.
 * Transitions, Play and the default state all go through Enter. SetController has to come first,
 * because names are looked up in the controller.
 */
#include "engine/anim/Animator.h"

#include "engine/log/Log.h"
#include "engine/platform/FrameHook.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<Animator*>& Registry() {
    static std::vector<Animator*> all;
    return all;
}

// The frame's working copy of the registry, kept between frames so an idle scene allocates nothing. An
// animator that leaves the registry while the frame runs is blanked out here, so a later entry never
// points at one that an event destroyed.
std::vector<Animator*>& Scratch() {
    static std::vector<Animator*> scratch;
    return scratch;
}

// The scratch entry is nulled, not erased: AdvanceAll walks that list by index, and a shift would
// make it skip an animator.
void Unregister(Animator* animator) {
    std::erase(Registry(), animator);
    std::replace(Scratch().begin(), Scratch().end(), animator, static_cast<Animator*>(nullptr));
}

void Hook() {
    Animator::AdvanceAll();
}
// Constant-initialised, so an Animator constructed during static initialisation can already call
// Ensure on it.
constinit FrameHook g_hook(FrameStage::Tweens, &Hook);

} // namespace

Animator::Animator() {
    g_hook.Ensure();
}

Animator::~Animator() {
    Unregister(this);
}

void Animator::OnEnable() {
    g_hook.Ensure();
    if (!m_registered) Registry().push_back(this);
    m_registered = true;
}

void Animator::OnDisable() {
    Unregister(this);
    m_registered = false;
}

void Animator::AdvanceAll() {
    // A copy, because an event may destroy or add animators; ones added meanwhile wait for the next frame.
    std::vector<Animator*>& all = Scratch();
    all.assign(Registry().begin(), Registry().end());
    for (size_t i = 0; i < all.size(); ++i) {
        Animator* a = all[i];
        if (!a || !a->m_registered || !a->IsActiveAndEnabled()) continue;
        World::Guarded("an animator", a,
                       [a] { a->Advance(a->m_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()); });
    }
    all.clear();
}

// Values start afresh: triggers at 0 whatever their default, the rest at their default. m_values
// gets its slots here, so the controller needs its parameters before this call. They are filled
// before Enter, whose events may already use them. With a null controller or no default state,
// Advance does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_values.clear();
    m_current = nullptr;
    m_state.clear();
    if (!m_controller) return;
    for (const auto& p : m_controller->Parameters())
        m_values.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
    if (!m_controller->DefaultState().empty()) Enter(m_controller->DefaultState(), 0.0f);
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorParameter> none;
    return m_controller ? m_controller->Parameters() : none;
}

int Animator::Param(std::string_view name) const {
    const int i = m_controller ? m_controller->ParameterIndex(name) : -1;
    if (i < 0) Log::Warning("Parameter '" + std::string(name) + "' does not exist.");
    return i;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name); i >= 0) m_values[i] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name); i >= 0) m_values[i] = 0.0f;
}
void Animator::ResetAllTriggers() {
    if (!m_controller) return;
    const auto& ps = m_controller->Parameters();
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].type == AnimatorParameterType::Trigger) m_values[i] = 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name); i >= 0) m_values[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name);
    return i >= 0 && m_values[i] > 0.5f;
}
// Stored as a float, which is exact for whole numbers up to 16,777,216 in magnitude; 16,777,217
// reads back as 16,777,216.
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name); i >= 0) m_values[i] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name);
    return i >= 0 ? static_cast<int>(m_values[i]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name); i >= 0) m_values[i] = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name);
    return i >= 0 ? m_values[i] : 0.0f;
}

// Without a clip, or with one of length 0, this is 1, so an exit time of 1 is met at once. Time is
// not wrapped: 3 seconds into a looping 2-second clip gives 1.5.
float Animator::NormalizedTime() const {
    const float length = m_current && m_current->clip ? m_current->clip->Length() : 0.0f;
    return length > 0.0f ? m_time / length : 1.0f;
}

// Tests no conditions and uses up no triggers. A negative start counts as 0; 0.5 on a 2-second
// clip enters at 1 second.
void Animator::Play(std::string_view state, float normalisedTime) {
    const AnimatorState* s = m_controller ? m_controller->FindState(state) : nullptr;
    if (!s) {
        Log::Warning("Animator.Play: the state '" + std::string(state) + "' could not be found.");
        return;
    }
    const float length = s->clip ? s->clip->Length() : 0.0f;
    Enter(s->name, std::max(0.0f, normalisedTime) * length);
}

// An unknown name leaves m_current null, which idles Advance until another state is entered. The
// clip is applied before the events, so they see the new pose. The inclusive window fires an event
// marked exactly at `time`; later steps exclude their start and do not repeat it.
void Animator::Enter(const std::string& state, float time) {
    m_current = m_controller->FindState(state);
    m_state = state;
    m_time = time;
    if (!m_current) return;
    if (m_current->clip) m_current->clip->Apply(GetGameObject(), time);
    FireEvents(time, time, true);
}

void Animator::FireEvents(float from, float to, bool inclusiveStart) {
    if (!m_current || !m_current->clip) return;
    // Held for the calls: an event may change this animator's state, and the clip with its events must
    // outlive the loop over them. (Holding the clip costs no allocation; copying each call did.)
    const std::shared_ptr<const AnimationClip> held = m_current->clip;
    const AnimationClip& clip = *held;
    const float length = clip.Length();
    // Windows of clip time passed, unrolled over loops.
    auto fire = [&](float a, float b, bool inclusive) {
        for (const auto& e : clip.Events())
            if ((inclusive ? e.time >= a : e.time > a) && e.time <= b && e.call)
                World::Guarded("an animation event", this, [&] { e.call(GetGameObject()); });
    };
    // Once `from` has reached the end of a clip that does not loop, the window is empty, so an
    // event on the last instant is not repeated.
    if (!clip.Loop() || length <= 0.0f) {
        fire(from, std::min(to, length), inclusiveStart);
        return;
    }
    // One window per lap, in clip time. With length 1, a step from 0.9 to 2.1 covers (0.9, 1], [0,
    // 1] and [0, 0.1]; later laps include their start, so an event at 0 fires on each wrap.
    const long first = static_cast<long>(std::floor(from / length));
    const long last = std::min(static_cast<long>(std::floor(to / length)), first + 64); // a huge step: cap it
    for (long k = first; k <= last; ++k) {
        const float base = static_cast<float>(k) * length;
        fire(std::max(from - base, 0.0f), std::min(to - base, length), k == first ? inclusiveStart : true);
    }
}

bool Animator::Holds(const AnimatorCondition& c) const {
    if (c.parameterIndex < 0) c.parameterIndex = m_controller->ParameterIndex(c.parameter);
    const int i = c.parameterIndex;
    if (i < 0) return false;
    const float v = m_values[i];
    switch (c.mode) {
    case ConditionMode::If:
        return v > 0.5f;
    case ConditionMode::IfNot:
        return v <= 0.5f;
    case ConditionMode::Greater:
        return v > c.threshold;
    case ConditionMode::Less:
        return v < c.threshold;
    case ConditionMode::Equals:
        return v == c.threshold;
    case ConditionMode::NotEqual:
        return v != c.threshold;
    }
    return false;
}

void Animator::Advance(float seconds) {
    if (!m_controller || !m_current) return;
    const float before = m_time;
    m_time += seconds * m_speed * m_current->speed;
    const AnimatorState* playing = m_current;
    // A step of zero or less fires no events, but transitions are still tested.
    if (m_time > before) FireEvents(before, m_time, false);
    if (m_current != playing) return; // an event played another state

    const float normalised = NormalizedTime();
    const AnimatorTransition* taken = nullptr;
    auto ready = [&](const AnimatorTransition& t) {
        if (t.hasExitTime && normalised < t.exitTime) return false;
        if (!t.hasExitTime && t.conditions.empty()) return false; // would fire every frame
        for (const auto& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    // The first ready entry in list order wins. An any-state transition into the current state is
    // passed over unless it allows that, since a lasting condition would restart the state every
    // frame.
    for (const auto& t : m_controller->Transitions())
        if (t.from.empty() && (t.canTransitionToSelf || t.to != m_state) && ready(t)) {
            taken = &t;
            break;
        }
    if (!taken)
        for (const auto& t : m_controller->Transitions())
            if (t.from == m_state && ready(t)) {
                taken = &t;
                break;
            }
    if (taken) {
        // Triggers are used up by the transition that used them.
        for (const auto& c : taken->conditions) {
            // Holds has already filled in these indices. The reset precedes Enter, because an
            // event there may set the same trigger again.
            const int i = c.parameterIndex;
            if (i >= 0 && m_controller->Parameters()[i].type == AnimatorParameterType::Trigger)
                m_values[i] = 0.0f;
        }
        // Overshoot is dropped: leaving a 0.5-second clip at 0.6 starts the next state at 0, not
        // 0.1.
        Enter(taken->to, 0.0f);
        return;
    }
    if (m_current->clip) {
        const float length = m_current->clip->Length();
        // At 2.5 seconds, a looping 1-second clip is sampled at 0.5, a non-looping one at 1.
        const float t =
            m_current->clip->Loop() && length > 0.0f ? std::fmod(m_time, length) : std::min(m_time, length);
        m_current->clip->Apply(GetGameObject(), t);
    }
}

} // namespace engine
