#pragma once
// Swapping one running tween for the next in a field that holds it.

#include "game/framework/tween/Task.h"

#include <memory>

namespace Zanto {

class TaskExtensions {
public:
    TaskExtensions() = delete;

    // Stops `current` (which still raises its OnComplete and Finished(true)) and stores `next`, which is
    // already started by its making.
    static void ResetAndStart(std::shared_ptr<Task>& current, std::shared_ptr<Task> next);
};

} // namespace Zanto
