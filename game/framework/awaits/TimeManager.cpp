/*
 * Builds timed waits as routines that suspend once per step and add that step's length to a
 * running total.
 */
#include "game/framework/awaits/TimeManager.h"

#include "engine/time/Time.h"
#include "game/framework/awaits/StaticRoutineHost.h"

namespace Zanto {

engine::RoutineHandle TimeManager::Wait(float seconds) {
    return StaticRoutineHost::Start(WaitRoutine(seconds));
}

engine::RoutineHandle TimeManager::WaitFixed(float seconds) {
    return StaticRoutineHost::Start(WaitFixedDeltaRoutine(seconds));
}

engine::Routine TimeManager::WaitRoutine(float seconds) {
    float t = 0.0f;
    while (t < seconds) {
        // Suspending comes before adding, so the frame in which the wait begins is not counted:
        // 0.5 seconds at 0.2 a frame ends on the third resume, at 0.6.
        co_await engine::WaitForNextFrame{};
        t += engine::Time::DeltaTime();
    }
}

engine::Routine TimeManager::WaitFixedDeltaRoutine(float seconds) {
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::WaitForFixedUpdate{};
        t += engine::Time::FixedDeltaTime();
    }
}

} // namespace Zanto
