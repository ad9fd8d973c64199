#include "game/framework/tween/TaskManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <utility>

namespace Zanto {

// Lets go of the handle when the stepping ends, also when a scene unload destroys it mid-wait.
struct TaskOwnerRelease {
    TaskManager::TaskState* state;
    ~TaskOwnerRelease() { state->owner.reset(); }
};

TaskManager* TaskManager::Host() {
    TaskManager* host = singleton.Get();
    if (host == nullptr || host->IsDestroying()) {
        engine::GameObject& object = engine::GameObject::Create("TaskManager");
        singleton = &object.AddComponent<TaskManager>();
        host = singleton.Get();
    }
    return host;
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(SteppedRoutine routine) {
    Host();
    return std::make_shared<TaskState>(std::move(routine));
}

engine::RoutineHandle TaskManager::TaskState::Start(std::shared_ptr<void> keepAlive) {
    if (abort) return {};
    if (stopped) {
        // Stopped before it ever ran: it ends now, as a stopped task does, without stepping its routine.
        if (!started) {
            started = true;
            Finished.Invoke(true);
        }
        return {};
    }
    if (started) return {}; // a task is never run twice
    started = true;
    running = true;
    owner = std::move(keepAlive);
    return Host()->StartRoutine(CallWrapper(shared_from_this()));
}

void TaskManager::TaskState::Stop() {
    running = false;
    stopped = true;
}

void TaskManager::TaskState::Abort() {
    running = false;
    stopped = true;
    abort = true;
}

engine::Routine TaskManager::TaskState::CallWrapper(std::shared_ptr<TaskState> self) {
    TaskOwnerRelease release{self.get()};
    float t = 0.0f;
    while (self->running) {
        if (self->paused) {
            co_await engine::WaitForNextFrame{};
            continue;
        }
        bool more = false;
        try {
            more = self->m_routine.MoveNext();
        } catch (const engine::MissingReference&) {
            // The animated object is gone: the task ends quietly, as if aborted.
            self->abort = true;
        }
        if (self->abort) {
            self->running = false;
            break;
        }
        if (!more) {
            self->running = false;
            break;
        }
        StepWait wait = self->m_routine.Current();
        if (wait.kind == StepWait::Kind::Abort) {
            self->abort = true;
            self->running = false;
            break;
        }
        t += engine::Time::DeltaTime();
        self->Tick.Invoke(t);
        switch (wait.kind) {
        case StepWait::Kind::NextFrame:
            co_await engine::WaitForNextFrame{};
            break;
        case StepWait::Kind::Routine:
            co_await wait.routine;
            break;
        default:
            co_await engine::WaitForFixedUpdate{};
            break;
        }
    }
    if (!self->abort) self->Finished.Invoke(self->stopped);
}

} // namespace Zanto
