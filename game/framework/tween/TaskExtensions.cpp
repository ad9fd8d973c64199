/*
 * Stops the held task before its replacement overwrites the pointer; either may be null.
 */
#include "game/framework/tween/TaskExtensions.h"

#include <utility>

namespace Zanto {

void TaskExtensions::ResetAndStart(std::shared_ptr<Task>& current, std::shared_ptr<Task> next) {
    if (current) current->Stop();
    current = std::move(next);
}

} // namespace Zanto
