#pragma once
// The handle of one tween routine: starts it (at once or after a delay), lets the caller pause, stop or
// abort it, and reports each step and the end.
//
//     auto task = Animate::MoveY(transform, 2.0f, 1.0f, Easing::Type::SineOut);
//     task->OnComplete.Subscribe([] { ... });
//
// A task made with autoStart never starts inside the call that makes it, not even with no delay: its
// first step comes at the next fixed step, so listeners added right after the call see every tick and
// the end. At the end: the routine's own end callback, then OnComplete, then Finished(manual). Stop ends
// the task at its next step (OnComplete and Finished(true)); Abort ends it with no event at all.

#include "engine/async/Routine.h"
#include "game/framework/events/Event.h"
#include "game/framework/tween/SteppedRoutine.h"
#include "game/framework/tween/TaskManager.h"

#include <memory>

namespace Zanto {

class Task : public std::enable_shared_from_this<Task> {
public:
    // With autoStart the start waits `delay` seconds of fixed steps on the shared routine host (at least
    // one fixed step).
    static std::shared_ptr<Task> Create(SteppedRoutine routine, bool autoStart = true, float delay = 0.0f);
    // A task with no routine that does not start.
    static std::shared_ptr<Task> Create();

    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    Event<bool> Finished; // (manual): true when ended by Stop
    Event<> OnComplete;
    Event<float> OnTick; // (time summed since the task began)

    engine::RoutineHandle Routine;
    std::shared_ptr<TaskManager::TaskState> task;

    bool Running() const { return task && task->Running(); }
    bool Paused() const { return task && task->Paused(); }

    // Replaces the run state with one for `routine` (stopping the old one when asked) and, with
    // autoStart, starts it at once.
    void Initialize(SteppedRoutine routine, bool stopPreviousTask, bool autoStart);
    void Start();
    void Stop();
    void Abort();
    void Pause();
    void Unpause();

    void Tick(float time);
    void TaskFinished(bool manual);

private:
    struct Key {};

public:
    explicit Task(Key) {}

private:
    void Subscribe(bool withTick);
    static engine::Routine DelayedStart(std::shared_ptr<Task> self, float delay);
};

} // namespace Zanto
