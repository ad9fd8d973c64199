/*
 * Switches the screen from one group of objects to another. GameStateObjectsController has the
 * link in force hide what the next link does not list, then has the next link show its own, so an
 * object listed in both stays active throughout.
 */
#include "game/framework/gamestate/ObjectsStateLink.h"

#include "game/framework/gamestate/AnimatedObject.h"

namespace Zanto {

bool ObjectsStateLink::Lists(const engine::GameObject& object) const {
    // Objects are compared by address; a Ref whose object is gone matches nothing.
    for (const auto& listed : RespectiveObjects)
        if (listed.Get() == &object) return true;
    return false;
}

void ObjectsStateLink::CompareBeforeDisable(const ObjectsStateLink& comparingLink) const {
    for (const auto& ref : RespectiveObjects) {
        engine::GameObject* object = ref.Get();
        // An object gone with its scene or destroyed by someone else has nothing left to hide.
        if (!object || object->IsDestroying() || comparingLink.Lists(*object)) continue;
        if (auto* animated = object->GetComponent<AnimatedObject>())
            animated->Close();
        else
            object->SetActive(false);
    }
}

void ObjectsStateLink::EnableObjects() const {
    for (const auto& ref : RespectiveObjects) {
        engine::GameObject* object = ref.Get();
        if (!object || object->IsDestroying()) continue;
        auto* animated = object->GetComponent<AnimatedObject>();
        // An object that is active and not closing is left alone, so repeating a state does not
        // replay its open animation.
        if (!object->ActiveInHierarchy()) {
            object->SetActive(true);
            if (animated) animated->Open();
        } else if (animated && animated->IsClosing()) {
            animated->Open();
        }
    }
}

} // namespace Zanto
