/*
 * Lists a valid awaitable in CurrentEvents and leaves a forgotten Track task to wait for it, so
 * AddNewEvent returns without waiting for the end.
 */
#include "game/framework/awaits/AwaitEventsHandler.h"

#include <algorithm>
#include <utility>

namespace Zanto {

void AwaitEventsHandler::AddNewEvent(engine::Task<> newEvent) {
    if (!newEvent.Valid()) return;
    Track(std::move(newEvent)).Forget();
}

engine::Task<> AwaitEventsHandler::Track(engine::Task<> newEvent) {
    CurrentEvents.push_back(newEvent);
    co_await newEvent;
    std::erase_if(CurrentEvents, [&](const engine::Task<>& t) { return t.State() == newEvent.State(); });
}

} // namespace Zanto
