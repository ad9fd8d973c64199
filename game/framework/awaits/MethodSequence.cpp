/*
 * Steps through two parallel lists, delays and methods, with a single routine waiting at a time.
 * ScheduleCurrent starts the wait for currentIndex, and CallAndIncreaseIndex runs the entry, moves
 * on and schedules again.
 */
#include "game/framework/awaits/MethodSequence.h"

#include "game/framework/awaits/StaticRoutineHost.h"

#include <algorithm>
#include <utility>

namespace Zanto {

MethodSequence& MethodSequence::AddMethodAndDelay(float delayBeforeCallingMethod,
                                                  std::function<void()> methodToCall) {
    delays.push_back(delayBeforeCallingMethod);
    methods.push_back(std::move(methodToCall));
    return *this;
}

int MethodSequence::Count() const {
    // Both lists are public and may differ in length; an entry counts only when it has a delay and
    // a method.
    return static_cast<int>(std::min(delays.size(), methods.size()));
}

void MethodSequence::DelayedLoop() {
    if (IsRunning()) return;
    ScheduleCurrent();
}

void MethodSequence::ScheduleCurrent() {
    if (currentIndex < 0 || currentIndex >= Count()) return;
    std::weak_ptr<bool> alive = m_alive;
    m_routine = StaticRoutineHost::Start(
        StaticRoutineHost::DelayRoutine(delays[static_cast<size_t>(currentIndex)], [this, alive] {
            if (alive.lock()) CallAndIncreaseIndex();
        }));
}

void MethodSequence::CallAndIncreaseIndex() {
    if (currentIndex < 0 || currentIndex >= Count()) return;
    // Copy: the method may add entries, which would move the one running.
    std::function<void()> method = methods[static_cast<size_t>(currentIndex)];
    if (method) {
        std::weak_ptr<bool> alive = m_alive;
        method();
        // `alive` is a local, so it can still be asked here, whereas currentIndex would be gone
        // with the sequence.
        if (alive.expired()) return; // the method ended the sequence's life
    }
    ++currentIndex;
    // Count is read afresh, so entries added by the method just run are reached too.
    if (currentIndex < Count()) ScheduleCurrent();
}

} // namespace Zanto
