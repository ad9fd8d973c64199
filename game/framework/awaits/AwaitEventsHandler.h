#pragma once
// Keeps a list of awaitables until each has finished. The steps it runs are bound to this component: when
// its object is destroyed they end instead of resuming.

#include "engine/async/Task.h"
#include "engine/core/Component.h"

#include <vector>

namespace Zanto {

class AwaitEventsHandler : public engine::Behaviour {
public:
    // The awaitables handed to AddNewEvent that have not finished.
    std::vector<engine::Task<>> CurrentEvents;

    // Fire and forget: lists `newEvent`, awaits it and drops it from the list when it has finished. One that
    // fails is logged and stays listed.
    void AddNewEvent(engine::Task<> newEvent);

private:
    engine::Task<> Track(engine::Task<> newEvent);
};

} // namespace Zanto
