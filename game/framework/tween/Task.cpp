/*
 * Wraps a TaskManager run state in a shared handle and relays that state's Tick and Finished to
 * the handle's own events. Starting passes the handle to the state as its keep-alive, so listeners
 * are still reached when the caller has dropped the handle.
 */
#include "game/framework/tween/Task.h"

#include "game/framework/awaits/StaticRoutineHost.h"
#include "game/framework/awaits/TimeManager.h"

#include <utility>

namespace Zanto {

std::shared_ptr<Task> Task::Create(SteppedRoutine routine, bool autoStart, float delay) {
    auto created = std::make_shared<Task>(Key{});
    created->task = TaskManager::CreateTask(std::move(routine));
    // Has to follow make_shared, since weak_from_this gives an empty pointer inside a constructor.
    created->Subscribe(true);
    if (autoStart) StaticRoutineHost::Start(DelayedStart(created, delay));
    return created;
}

std::shared_ptr<Task> Task::Create() {
    auto created = std::make_shared<Task>(Key{});
    created->task = TaskManager::CreateTask(SteppedRoutine{});
    created->Subscribe(false);
    return created;
}

void Task::Subscribe(bool withTick) {
    // The state owns the handle while it runs and the handle owns the state, so the listeners hold
    // it weakly to add no lasting cycle.
    std::weak_ptr<Task> weak = weak_from_this();
    task->Finished.Subscribe([weak](bool manual) {
        if (auto self = weak.lock()) self->TaskFinished(manual);
    });
    if (withTick) {
        task->Tick.Subscribe([weak](float time) {
            if (auto self = weak.lock()) self->Tick(time);
        });
    }
}

// The coroutine holds the handle by shared pointer, so a task whose handle is discarded at once
// still starts.
engine::Routine Task::DelayedStart(std::shared_ptr<Task> self, float delay) {
    // At least one fixed step, so the start never happens inside the call that made the task.
    if (delay > 0.0f) {
        co_await TimeManager::WaitFixed(delay);
    } else {
        co_await engine::WaitForFixedUpdate{};
    }
    // If Stop was called during the wait, this raises Finished(true) without stepping the routine;
    // after Abort it does nothing.
    self->Start();
}

void Task::Initialize(SteppedRoutine routine, bool stopPreviousTask, bool autoStart) {
    if (stopPreviousTask && task) task->Stop();
    task = TaskManager::CreateTask(std::move(routine));
    Subscribe(true);
    if (autoStart) task->Start(shared_from_this());
}

void Task::Start() {
    if (!task) return;
    Routine = task->Start(shared_from_this());
}

void Task::Stop() {
    if (task) task->Stop();
    Routine = {};
}

void Task::Abort() {
    if (task) task->Abort();
    Routine = {};
}

void Task::Pause() {
    if (task) task->Pause();
}

void Task::Unpause() {
    if (task) task->Unpause();
}

void Task::Tick(float time) {
    if (OnTick.HasListeners()) OnTick.Invoke(time);
}

void Task::TaskFinished(bool manual) {
    if (OnComplete.HasListeners()) OnComplete.Invoke();
    if (Finished.HasListeners()) Finished.Invoke(manual);
}

} // namespace Zanto
