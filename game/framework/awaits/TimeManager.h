#pragma once
// Waits for frame-stepped routines, run on the shared StaticRoutineHost. A routine that awaits the handle
// resumes when the wait is over:
//
//     co_await TimeManager::Wait(0.5f);

#include "engine/async/Routine.h"

namespace Zanto {

class TimeManager {
public:
    TimeManager() = delete;

    static engine::RoutineHandle Wait(float seconds);
    static engine::RoutineHandle WaitFixed(float seconds);

    // Counts scaled frame time frame by frame until it reaches `seconds`; 0 or less ends at once.
    static engine::Routine WaitRoutine(float seconds);
    // The same, a fixed step at a time.
    static engine::Routine WaitFixedDeltaRoutine(float seconds);
};

} // namespace Zanto
