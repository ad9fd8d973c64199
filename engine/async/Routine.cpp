/*
 * Runs coroutines on behalf of host components and decides when their frames are resumed and
 * destroyed. Start takes the frame out of a Routine and runs it to its first wait, where the
 * awaiter parks the shared RoutineState in one of three lists or with the routine it waits for.
 * The stage methods hand their list to RunList, which resumes what is due. The frameReleased flag
 * keeps a frame from being destroyed twice.
 */
#include "engine/async/Routine.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

bool RoutineState::HostAlive() const { return hostLife && hostLife->alive && !hostLife->destroying; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    // A routine made but never started still owns its frame.
    if (m_handle) m_handle.destroy();
}

// The local copy keeps the state alive through Finished independently of the promise inside the
// frame.
void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    std::shared_ptr<RoutineState> state = h.promise().state;
    World::Get().Routines().Finished(*state);
}

// Rethrows only to learn the type. The exception ends here: the routine goes on to its final
// suspension, and its waiters resume as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
        Log::Error("Unknown exception in a routine");
    }
}

// Parked with the target and in no scheduler list, so no frame stage resumes it; Finished does,
// when the target runs to its end.
void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto self = h.promise().state;
    if (auto target = m_state.lock()) {
        self->wait = RoutineWait::Routine;
        target->waiters.push_back(self);
    }
}

void WaitForNextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    // The frame it was parked in: it resumes in the routine stage of the frame after, wherever it started.
    World::Get().Routines().Park(h.promise().state, RoutineWait::NextFrame,
                                 static_cast<double>(Time::FrameCount()));
}
void WaitForFixedUpdate::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    World::Get().Routines().Park(h.promise().state, RoutineWait::FixedStep, 0.0);
}
void WaitForEndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    World::Get().Routines().Park(h.promise().state, RoutineWait::EndOfFrame, 0.0);
}
void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    World::Get().Routines().Park(h.promise().state, RoutineWait::Seconds, Time::TimeSinceStart() + seconds);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    World::Get().Routines().Park(h.promise().state, RoutineWait::RealSeconds,
                                 Time::RealtimeSinceStartup() + seconds);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.Valid()) return {};
    auto h = routine.Release();
    std::shared_ptr<RoutineState> state = h.promise().state;
    state->host = &host;
    state->hostLife = host.Life();
    state->sequence = World::Get().NextSequence();
    m_started.push_back(state);
    // Runs the body before the handle is returned, so the routine may already be done when the
    // caller gets it.
    Resume(state);
    return RoutineHandle(state);
}

// An entry in a wait list stays there; RunList later drops it because frameReleased is set.
void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done || !state->running) return;
    state->running = false;
    // A routine that stops itself is still executing: its frame goes at its next wait instead.
    if (!state->executing) ReleaseFrame(*state);
}

// `until` is a clock time for Seconds and RealSeconds, a frame number for NextFrame, and unused
// for the other two lists.
void RoutineScheduler::Park(const std::shared_ptr<RoutineState>& state, RoutineWait wait, double until) {
    state->wait = wait;
    state->until = until;
    switch (wait) {
    case RoutineWait::FixedStep:
        m_fixed.push_back(state);
        break;
    case RoutineWait::EndOfFrame:
        m_endOfFrame.push_back(state);
        break;
    default:
        m_frame.push_back(state);
        break;
    }
}

// The one place where a frame is resumed. If the host is gone, the routine ends without running
// another line. `executing` tells Stop and Clear to leave a frame alone while its code is running.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->frameReleased) return;
    if (!state->running || !state->HostAlive()) {
        state->running = false;
        ReleaseFrame(*state);
        return;
    }
    state->wait = RoutineWait::None;
    state->executing = true;
    state->frame.resume();
    state->executing = false;
    // Stopped from inside: release now that it is suspended again (unless it finished).
    if (!state->running && !state->done) ReleaseFrame(*state);
}

void RoutineScheduler::Finished(RoutineState& state) {
    state.done = true;
    state.executing = false;
    ReleaseFrame(state);
    auto waiters = std::move(state.waiters);
    // Waiters resume at once, in the order they began waiting, while the ended routine is still in
    // its final suspension.
    for (auto& w : waiters) Resume(w);
}

void RoutineScheduler::ReleaseFrame(RoutineState& state) {
    if (state.frameReleased) return;
    state.frameReleased = true;
    World::Get().DeferFrameDestroy(state.frame);
}

void RoutineScheduler::RunList(std::vector<std::shared_ptr<RoutineState>>& list, bool timeBased) {
    if (list.empty()) return;
    std::vector<std::shared_ptr<RoutineState>> current;
    // Emptying the list first lets resumed routines park again without disturbing this loop, and
    // they cannot run twice in one pass.
    current.swap(list);
    std::vector<std::shared_ptr<RoutineState>> keep;
    const double now = Time::TimeSinceStart();
    const double real = Time::RealtimeSinceStartup();
    const double frame = static_cast<double>(Time::FrameCount());
    // A clock that lands a rounding error short of the deadline still counts as due.
    constexpr double eps = 1e-9;
    for (auto& s : current) {
        if (s->done || s->frameReleased) continue;
        if (!s->running || !s->HostAlive()) {
            s->running = false;
            ReleaseFrame(*s);
            continue;
        }
        if (timeBased) {
            if (s->wait == RoutineWait::Seconds && s->until > now + eps) {
                keep.push_back(s);
                continue;
            }
            if (s->wait == RoutineWait::RealSeconds && s->until > real + eps) {
                keep.push_back(s);
                continue;
            }
            // Parked in frame 10, the routine is kept while the count is 10 and resumes at 11.
            if (s->wait == RoutineWait::NextFrame && s->until >= frame) {
                keep.push_back(s);
                continue;
            }
        }
        Resume(s);
    }
    // Waits parked while these ran are for a later frame; keep the older ones first.
    keep.insert(keep.end(), list.begin(), list.end());
    list.swap(keep);
}

void RoutineScheduler::RunFixed() { RunList(m_fixed, false); }
void RoutineScheduler::RunFrame() { RunList(m_frame, true); }
void RoutineScheduler::RunEndOfFrame() { RunList(m_endOfFrame, false); }

// Destroys frames directly instead of deferring, leaving out those already handed over for
// destruction. m_started is moved out first because destroying a frame runs the destructors of its
// locals, which may start routines. The locked pointer keeps each state alive while its frame, and
// the promise's reference with it, goes away.
void RoutineScheduler::Clear() {
    m_frame.clear();
    m_fixed.clear();
    m_endOfFrame.clear();
    auto started = std::move(m_started);
    for (auto& w : started) {
        if (auto s = w.lock()) {
            s->running = false;
            s->waiters.clear();
            if (!s->frameReleased && !s->executing) {
                s->frameReleased = true;
                s->frame.destroy();
            }
        }
    }
}

} // namespace engine
