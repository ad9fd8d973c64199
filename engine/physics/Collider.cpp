/*
 * Looks up a hit's object and transform, or a collider's layer, through the collider; a hit
 * without one gives null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* RaycastHit::GetGameObject() const {
    return collider ? &collider->GetGameObject() : nullptr;
}
Transform* RaycastHit::GetTransform() const {
    return collider ? &collider->GetTransform() : nullptr;
}

int Collider::Layer() const {
    return GetGameObject().Layer();
}

} // namespace engine
