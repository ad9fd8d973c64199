#pragma once
// Frame-stepped routines: coroutines hosted by a component and advanced by the frame loop.
//
//   engine::Routine Blink() {
//       while (true) { Toggle(); co_await engine::WaitForSeconds{0.5f}; }
//   }
//   StartRoutine(Blink());
//
// Starting a routine runs it to its first wait. A routine stops when its host is destroyed or its
// object deactivated; its frame is released at the end of that frame.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct ObjectLife;

enum class RoutineWait { None, NextFrame, FixedStep, Seconds, RealSeconds, EndOfFrame, Routine };

struct RoutineState {
    std::coroutine_handle<> frame;
    std::shared_ptr<ObjectLife> hostLife;
    Component* host = nullptr;
    bool running = true;
    bool done = false;
    bool executing = false;
    bool frameReleased = false;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    uint64_t sequence = 0;
    std::vector<std::shared_ptr<RoutineState>> waiters; // routines waiting for this one to end

    bool HostAlive() const;
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() {
            state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the frame over (the scheduler owns it from then on).
    std::coroutine_handle<promise_type> Release() {
        auto h = m_handle;
        m_handle = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(m_handle); }

private:
    std::coroutine_handle<promise_type> m_handle;
};

// A handle to a started routine. Awaiting it (from another routine) waits until it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) {}
    bool IsRunning() const {
        auto s = m_state.lock();
        return s && s->running && !s->done;
    }
    bool Valid() const { return !m_state.expired(); }
    std::shared_ptr<RoutineState> State() const { return m_state.lock(); }
    bool operator==(const RoutineHandle& o) const { return m_state.lock() == o.m_state.lock(); }

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> m_state;
};

// Waits, for routines only.
struct WaitForNextFrame {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}
};
struct WaitForFixedUpdate {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}
};
struct WaitForEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}
};
// N seconds of scaled time, counted from the frame the wait starts in.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}
};

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);

    // Frame stages.
    void RunFixed();
    void RunFrame();
    void RunEndOfFrame();

    void Park(const std::shared_ptr<RoutineState>& state, RoutineWait wait, double until);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finished(RoutineState& state);

    size_t Parked() const { return m_frame.size() + m_fixed.size() + m_endOfFrame.size(); }

    // Destroys every frame (World reset).
    void Clear();

private:
    void RunList(std::vector<std::shared_ptr<RoutineState>>& list, bool timeBased);
    void ReleaseFrame(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> m_frame, m_fixed, m_endOfFrame;
    std::vector<std::weak_ptr<RoutineState>> m_started;
};

} // namespace engine
