/*
 * Parks suspended tasks and brings them back. A waiting task is held only as a weak link, either
 * in the state it awaits or in the scheduler's timer and next-frame lists, and Finish or RunDue
 * later follows that link to resume or end it. A task that ends sets `ended` first, hands its
 * frame to the World for later destruction, then calls Finish, which passes the outcome to its
 * waiters.
 */
#include "engine/async/Task.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace detail {

TaskStateBase::~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed && error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Unhandled exception in a task: ") + e.what());
        } catch (...) {
            Log::Error("Unhandled exception in a task");
        }
    }
}

void TaskStateBase::Finish(TaskStatus how) {
    status = how;
    // Both lists move into locals first, because a woken task or callback may register new waits
    // or drop the last reference to this state. No member is touched after this.
    auto waiting = std::move(continuations);
    continuations.clear();
    auto cbs = std::move(callbacks);
    callbacks.clear();
    for (auto& w : waiting) {
        auto link = w.lock();
        if (!link || !link->promise) continue;
        // Cancellation spreads: the waiter ends without resuming, and its own Finish ends its
        // waiters in turn. A faulted task resumes its waiter instead, so the exception is rethrown
        // at the co_await.
        if (how == TaskStatus::Canceled)
            EndTask(*link->promise);
        else
            ResumeOrEnd(*link->promise);
    }
    for (auto& cb : cbs) World::Guarded("a task callback", nullptr, cb);
}

TaskPromiseBase::TaskPromiseBase() { World::Get().Tasks().Track(this); }
TaskPromiseBase::~TaskPromiseBase() {
    // Clears the link for code that has already locked it and would otherwise still see a dead
    // promise.
    link->promise = nullptr;
    World::Get().Tasks().Untrack(this);
}

void FinishFrame(TaskPromiseBase& promise, std::coroutine_handle<> h) {
    TaskStateBase& state = promise.StateBase();
    promise.ended = true;
    World::Get().DeferFrameDestroy(h);
    state.Finish(state.error ? TaskStatus::Faulted : TaskStatus::Succeeded);
}

void ResumeOrEnd(TaskPromiseBase& promise) {
    // An ended frame may still exist and be linked until the World releases it, and resuming it
    // would be undefined behavior.
    if (promise.ended) return;
    if (promise.OwnerGone()) {
        EndTask(promise);
        return;
    }
    promise.self.resume();
}

void EndTask(TaskPromiseBase& promise) {
    if (promise.ended) return;
    promise.ended = true;
    World::Get().DeferFrameDestroy(promise.self);
    promise.StateBase().Finish(TaskStatus::Canceled);
}

void ScheduleTimer(double seconds, TaskPromiseBase* promise) {
    World::Get().Tasks().AddTimer(Time::TimeSinceStart() + seconds, promise);
}

void ScheduleNextFrame(TaskPromiseBase* promise) {
    // A wait made in frame 10 is stored as 11, so RunDue for frame 10 keeps it and frame 11
    // releases it.
    World::Get().Tasks().AddNextFrame(Time::FrameCount() + 1, promise);
}

} // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    // The tasks are already running, so awaiting them in turn takes as long as the slowest.
    // "First" means first in the vector, not in time. A canceled task ends this one at the
    // co_await without reaching the catch.
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

TaskScheduler::~TaskScheduler() { Clear(); }

void TaskScheduler::AddTimer(double due, detail::TaskPromiseBase* promise) {
    m_timers.push(Entry{due, 0, World::Get().NextSequence(), promise->link});
}

void TaskScheduler::AddNextFrame(long frame, detail::TaskPromiseBase* promise) {
    m_frames.push_back(Entry{0.0, frame, World::Get().NextSequence(), promise->link});
}

void TaskScheduler::RunDue(double now, long frame) {
    // Absorbs rounding in summed times: 0.1 + 0.2 is slightly above 0.3 but still counts as due at
    // 0.3.
    constexpr double eps = 1e-9;
    m_due.clear();
    while (!m_timers.empty() && m_timers.top().due <= now + eps) {
        m_due.push_back(m_timers.top());
        m_timers.pop();
    }
    if (!m_frames.empty()) {
        auto split = std::stable_partition(m_frames.begin(), m_frames.end(),
                                           [frame](const Entry& e) { return e.frame > frame; });
        m_due.insert(m_due.end(), split, m_frames.end());
        m_frames.erase(split, m_frames.end());
    }
    if (m_due.empty()) return;
    // Timers arrive by due time, followed by frame waits; sorting by sequence restores
    // registration order across both.
    std::sort(m_due.begin(), m_due.end(),
              [](const Entry& a, const Entry& b) { return a.sequence < b.sequence; });
    // Resumed tasks may reach the scheduler again, so the loop walks a local list that cannot
    // change under it.
    std::vector<Entry> due;
    due.swap(m_due);
    for (auto& e : due) {
        auto link = e.link.lock();
        if (link && link->promise) detail::ResumeOrEnd(*link->promise);
    }
}

void TaskScheduler::Track(detail::TaskPromiseBase* p) {
    if (!m_clearing) m_live.insert(p);
}

void TaskScheduler::Untrack(detail::TaskPromiseBase* p) {
    if (!m_clearing) m_live.erase(p);
}

void TaskScheduler::Clear() {
    m_timers = {};
    m_frames.clear();
    m_due.clear();
    // Frames that already ended are released by the World; free the ones still suspended.
    m_clearing = true;
    // Destroying a frame calls Untrack, which the flag turns into a no-op during this sweep.
    auto live = std::move(m_live);
    m_live.clear();
    for (auto* p : live)
        if (!p->ended) {
            p->ended = true;
            p->self.destroy();
        }
    m_clearing = false;
}

} // namespace engine
