#pragma once

#include <string_view>

namespace Zanto {

class AwaitEventsHandler;

class AwaitEventsHandlerSpawner {
public:
    AwaitEventsHandlerSpawner() = delete;

    // A new object named `objectName` ("EventsHandler" when empty) carrying a fresh AwaitEventsHandler.
    static AwaitEventsHandler& CreateEventsHandler(std::string_view objectName = {});
};

} // namespace Zanto
