#pragma once
// A routine that someone else steps: each MoveNext runs it to its next co_yield, where it says what to
// wait for before the next step. The tween tasks are built on these, so that the task (not the routine)
// decides when to pause, stop or give up.
//
//     SteppedRoutine Count() {
//         for (int i = 0; i < 3; ++i) { Write(i); co_yield StepWait::FixedStep(); }
//     }

#include "engine/async/Routine.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Zanto {

struct StepWait {
    enum class Kind { FixedStep, NextFrame, Routine, Abort };
    Kind kind = Kind::FixedStep;
    engine::RoutineHandle routine;

    static StepWait FixedStep() { return {Kind::FixedStep, {}}; }
    static StepWait NextFrame() { return {Kind::NextFrame, {}}; }
    // Waits until that routine has ended.
    static StepWait For(engine::RoutineHandle r) { return {Kind::Routine, std::move(r)}; }
    // Ends the task at once, with no end events: the routine's target is gone.
    static StepWait Abort() { return {Kind::Abort, {}}; }
};

class SteppedRoutine {
public:
    struct promise_type {
        StepWait current;
        std::exception_ptr error;

        SteppedRoutine get_return_object() {
            return SteppedRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(StepWait wait) {
            current = std::move(wait);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    SteppedRoutine() = default;
    SteppedRoutine(SteppedRoutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    SteppedRoutine& operator=(SteppedRoutine&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    SteppedRoutine(const SteppedRoutine&) = delete;
    SteppedRoutine& operator=(const SteppedRoutine&) = delete;
    ~SteppedRoutine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(m_handle); }

    // Runs one step. True when the routine asks for a further step (see Current); false once it has
    // ended. An exception thrown by the step is passed on to the caller.
    bool MoveNext() {
        if (!m_handle || m_handle.done()) return false;
        m_handle.resume();
        if (m_handle.promise().error) std::rethrow_exception(std::exchange(m_handle.promise().error, {}));
        return !m_handle.done();
    }
    const StepWait& Current() const { return m_handle.promise().current; }

private:
    explicit SteppedRoutine(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    void Destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    std::coroutine_handle<promise_type> m_handle;
};

} // namespace Zanto
