/*
 * Makes a new scene object on every call without looking for an existing one; the returned
 * reference must not be used once that object is destroyed.
 */
#include "game/framework/awaits/AwaitEventsHandlerSpawner.h"

#include "engine/core/GameObject.h"
#include "game/framework/awaits/AwaitEventsHandler.h"

#include <string>

namespace Zanto {

AwaitEventsHandler& AwaitEventsHandlerSpawner::CreateEventsHandler(std::string_view objectName) {
    engine::GameObject& object = engine::GameObject::Create(objectName.empty() ? std::string("EventsHandler")
                                                                               : std::string(objectName));
    return object.AddComponent<AwaitEventsHandler>();
}

} // namespace Zanto
