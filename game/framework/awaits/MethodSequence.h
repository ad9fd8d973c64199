#pragma once
// Calls a list of methods one after another, each a set delay after the one before, on the shared
// StaticRoutineHost:
//
//     sequence.AddMethodAndDelay(1.0f, ShowA).AddMethodAndDelay(0.0f, ShowB);
//     sequence.DelayedLoop();
//
// A sequence runs once: currentIndex is never reset. Starting it while it runs does nothing, and a
// sequence destroyed while it waits calls nothing more.

#include "engine/async/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zanto {

class MethodSequence {
public:
    std::vector<float> delays;
    std::vector<std::function<void()>> methods;
    int currentIndex = 0;

    MethodSequence() = default;
    // The waiting routine refers back to this sequence, so it must stay where it is.
    MethodSequence(const MethodSequence&) = delete;
    MethodSequence& operator=(const MethodSequence&) = delete;

    MethodSequence& AddMethodAndDelay(float delayBeforeCallingMethod, std::function<void()> methodToCall);
    // Runs the sequence from currentIndex; nothing when it is already running or has run to its end.
    void DelayedLoop();
    // Runs entry currentIndex and schedules the next one.
    void CallAndIncreaseIndex();

    bool IsRunning() const { return m_routine.IsRunning(); }

private:
    int Count() const;
    void ScheduleCurrent();

    engine::RoutineHandle m_routine;
    // Expires with the sequence; the waiting routine checks it before touching the sequence.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Zanto
