#pragma once
// The scene object that steps every tween task. It is made on first use in the current scene and is not
// kept across scene loads: unloading the scene ends every task on it without any event, and the next
// task makes a fresh host.

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/events/Event.h"
#include "game/framework/tween/SteppedRoutine.h"

#include <memory>

namespace Zanto {

class TaskManager : public engine::Behaviour {
public:
    // The run state of one routine. The stepping keeps it alive until it ends, so a task runs to its end
    // even when nobody holds its handle.
    class TaskState : public std::enable_shared_from_this<TaskState> {
    public:
        explicit TaskState(SteppedRoutine routine) : m_routine(std::move(routine)) {}

        Event<bool> Finished; // (manual)
        Event<float> Tick;    // (time summed since the task began)

        bool Running() const { return running; }
        bool Paused() const { return paused; }

        // Starts the stepping on the host; its first step runs inside this call. An aborted state starts
        // nothing; a state stopped before it ever started ends at once with Finished(true). `keepAlive`
        // is held while the stepping runs (the handle that relays this state's events).
        engine::RoutineHandle Start(std::shared_ptr<void> keepAlive = {});
        void Stop();
        void Abort();
        void Pause() { paused = true; }
        void Unpause() { paused = false; }

    private:
        static engine::Routine CallWrapper(std::shared_ptr<TaskState> self);

        friend struct TaskOwnerRelease;
        SteppedRoutine m_routine;
        std::shared_ptr<void> owner;
        bool running = false;
        bool paused = false;
        bool stopped = false;
        bool abort = false;
        bool started = false;
    };

    // The host in use (none until the first task, and again after a scene load).
    static inline engine::Ref<TaskManager> singleton;

    // Makes sure a host exists in the current scene, then returns a new run state for the routine.
    static std::shared_ptr<TaskState> CreateTask(SteppedRoutine routine);

private:
    static TaskManager* Host();
};

} // namespace Zanto
