#pragma once
// Awaitable tasks for the game's asynchronous steps, all on the main thread.
//
//   engine::Task<> Gameboard::Blast() {
//       co_await engine::Delay(0.25);
//       ...
//   }
//
// A task starts at once and runs until its first suspension. A task whose coroutine is a member function
// of a scene object (or whose first parameter is one) is bound to that object: when the object is
// destroyed, the task ends at its next resumption instead of resuming, and a task awaiting it ends too.
// An exception that no one awaits is logged, never thrown into the frame.

#include "engine/core/Object.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <unordered_set>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {

struct TaskPromiseBase;

// Lets a state reach the promise of an awaiting task only while that task's frame exists.
struct PromiseLink {
    TaskPromiseBase* promise = nullptr;
    std::coroutine_handle<> handle;
};

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

struct TaskStateBase {
    TaskStatus status = TaskStatus::Running;
    std::exception_ptr error;
    bool observed = false;
    std::vector<std::weak_ptr<PromiseLink>> continuations;
    std::vector<std::function<void()>> callbacks;

    virtual ~TaskStateBase();
    bool Finished() const { return status != TaskStatus::Running; }
    // Records the end and wakes (or ends) everything waiting on it.
    void Finish(TaskStatus how);
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct TaskPromiseBase {
    TaskPromiseBase();
    virtual ~TaskPromiseBase();
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::shared_ptr<ObjectLife> owner; // set when the task is bound to a scene object
    std::shared_ptr<PromiseLink> link = std::make_shared<PromiseLink>();
    std::coroutine_handle<> self;
    bool ended = false;

    virtual TaskStateBase& StateBase() = 0;
    bool OwnerGone() const { return owner && (!owner->alive || owner->destroying); }

    template <class First>
    void BindFrom(First& first) {
        using F = std::remove_cvref_t<First>;
        if constexpr (std::is_base_of_v<Object, F>) owner = static_cast<const Object&>(first).Life();
    }
};

// Called at a task's final suspension: records how it ended and wakes its awaiters.
void FinishFrame(TaskPromiseBase& promise, std::coroutine_handle<> h);
// Resumes an awaiting task, or ends it when its owner is gone.
void ResumeOrEnd(TaskPromiseBase& promise);
// Ends a task without resuming it: it reads as canceled and its frame is released at the end of the frame.
void EndTask(TaskPromiseBase& promise);

} // namespace detail

template <class T = void>
class [[nodiscard]] Task;

namespace detail {
template <class T>
struct TaskPromise : TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    TaskPromise() = default;
    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) {
        BindFrom<First>(first);
    }

    TaskStateBase& StateBase() override { return *state; }
    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            FinishFrame(h.promise(), h);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};

template <class T>
struct ValuePromise : TaskPromise<T> {
    using TaskPromise<T>::TaskPromise;
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
    }
};
struct VoidPromise : TaskPromise<void> {
    using TaskPromise<void>::TaskPromise;
    void return_void() {}
};

// What every awaiter in the engine uses to find the awaiting task (if it is one).
template <class P>
TaskPromiseBase* PromiseOf(std::coroutine_handle<P> h) {
    if constexpr (std::is_base_of_v<TaskPromiseBase, P>)
        return &h.promise();
    else
        return nullptr;
}

} // namespace detail

class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("The task was canceled.") {}
};

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = std::conditional_t<std::is_void_v<T>, detail::VoidPromise, detail::ValuePromise<T>>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_state(std::move(state)) {}

    bool Valid() const { return static_cast<bool>(m_state); }
    bool IsCompleted() const { return m_state && m_state->Finished(); }
    bool IsCompletedSuccessfully() const { return m_state && m_state->status == detail::TaskStatus::Succeeded; }
    bool IsFaulted() const { return m_state && m_state->status == detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return m_state && m_state->status == detail::TaskStatus::Canceled; }

    // Fire and forget: nothing waits; an exception is logged.
    void Forget() {}

    // The value of a finished task (rethrows its exception).
    decltype(auto) Result() const {
        m_state->observed = true;
        if (m_state->status == detail::TaskStatus::Faulted) std::rethrow_exception(m_state->error);
        if (m_state->status != detail::TaskStatus::Succeeded) throw TaskCanceled();
        if constexpr (!std::is_void_v<T>) return *m_state->value;
    }

    // Calls `fn` once the task has finished (at once when it already has).
    void OnFinished(std::function<void()> fn) const {
        if (!m_state || m_state->Finished()) {
            fn();
            return;
        }
        m_state->callbacks.push_back(std::move(fn));
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        bool await_ready() const {
            return !state || state->status == detail::TaskStatus::Succeeded ||
                   state->status == detail::TaskStatus::Faulted;
        }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            detail::TaskPromiseBase* p = detail::PromiseOf(h);
            static_assert(std::is_base_of_v<detail::TaskPromiseBase, P>, "tasks are awaited from tasks");
            if (state->status == detail::TaskStatus::Canceled) {
                detail::EndTask(*p);
                return true;
            }
            state->continuations.push_back(p->link);
            return true;
        }
        T await_resume() const {
            if constexpr (std::is_void_v<T>) {
                if (!state) return;
                state->observed = true;
                if (state->status == detail::TaskStatus::Faulted) std::rethrow_exception(state->error);
            } else {
                if (!state) return T{};
                state->observed = true;
                if (state->status == detail::TaskStatus::Faulted) std::rethrow_exception(state->error);
                return *state->value;
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{m_state}; }

    const std::shared_ptr<detail::TaskState<T>>& State() const { return m_state; }

private:
    std::shared_ptr<detail::TaskState<T>> m_state;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    using P = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise<T>>;
    self = std::coroutine_handle<P>::from_promise(static_cast<P&>(*this));
    link->promise = this;
    link->handle = self;
    return Task<T>(state);
}
} // namespace detail

// A task finished from outside: SetResult wakes whoever awaits it.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : m_state(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(m_state); }
    bool IsCompleted() const { return m_state->Finished(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (m_state->Finished()) return false;
        m_state->value.emplace(std::move(value));
        m_state->Finish(detail::TaskStatus::Succeeded);
        return true;
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (m_state->Finished()) return false;
        m_state->Finish(detail::TaskStatus::Succeeded);
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (m_state->Finished()) return false;
        m_state->error = e;
        m_state->Finish(detail::TaskStatus::Faulted);
        return true;
    }
    bool TrySetCanceled() {
        if (m_state->Finished()) return false;
        m_state->Finish(detail::TaskStatus::Canceled);
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> m_state;
};

// Awaitables for tasks.

// Waits `seconds` of scaled time; resumes at the task stage of the frame. 0 or less does not wait.
struct Delay {
    double seconds;
    explicit Delay(double s) : seconds(s) {}
    bool await_ready() const { return seconds <= 0.0; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const {}
};

// Resumes at the task stage of the next frame.
struct NextFrame {
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const {}
};

// Binds the running task to `owner` (for lambdas and free functions that act for a scene object).
struct BindTo {
    std::shared_ptr<ObjectLife> life;
    explicit BindTo(const Object& owner) : life(owner.Life()) {}
    bool await_ready() const { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) const {
        if (auto* p = detail::PromiseOf(h)) p->owner = life;
        return false;
    }
    void await_resume() const {}
};

// Waits for every task; rethrows the first exception after all have finished.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... Ts>
Task<> WhenAll(Task<Ts>... tasks) {
    (co_await tasks, ...);
}

class TaskScheduler {
public:
    ~TaskScheduler();
    void AddTimer(double due, detail::TaskPromiseBase* promise);
    void AddNextFrame(long frame, detail::TaskPromiseBase* promise);
    // Resumes every wait that is due, in the order the waits were registered.
    void RunDue(double now, long frame);
    size_t Waiting() const { return m_timers.size() + m_frames.size(); }
    void Clear();

    // Every live task frame, so a reset can release them all.
    void Track(detail::TaskPromiseBase* p);
    void Untrack(detail::TaskPromiseBase* p);

private:
    struct Entry {
        double due;
        long frame;
        uint64_t sequence;
        std::weak_ptr<detail::PromiseLink> link;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due > b.due || (a.due == b.due && a.sequence > b.sequence);
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, Later> m_timers;
    std::vector<Entry> m_frames;
    std::vector<Entry> m_due;
    std::unordered_set<detail::TaskPromiseBase*> m_live;
    bool m_clearing = false;
};

namespace detail {
void ScheduleTimer(double seconds, TaskPromiseBase* promise);
void ScheduleNextFrame(TaskPromiseBase* promise);
} // namespace detail

template <class P>
void Delay::await_suspend(std::coroutine_handle<P> h) const {
    static_assert(std::is_base_of_v<detail::TaskPromiseBase, P>, "Delay is awaited from tasks");
    detail::ScheduleTimer(seconds, detail::PromiseOf(h));
}

template <class P>
void NextFrame::await_suspend(std::coroutine_handle<P> h) const {
    static_assert(std::is_base_of_v<detail::TaskPromiseBase, P>, "NextFrame is awaited from tasks");
    detail::ScheduleNextFrame(detail::PromiseOf(h));
}

} // namespace engine
