#pragma once
// Colliders: shapes on scene objects that physics queries can hit. A collider takes its object's layer
// and its transform's world matrix (position, rotation, scale, parents). Disabled colliders and colliders
// on inactive objects are not hit.

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Collider;
class GameObject;
class Transform;

// One hit of a query. The collider and its object are borrowed: valid for the rest of the frame (objects
// are freed only at its end); keep a Ref to hold on to them longer.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
};

// The box of a box cast.
struct CastBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Collider : public Behaviour {
public:
    // The object's layer (0 to 31).
    int Layer() const;

    // World-space ray (unit direction) against this shape; a ray that starts inside does not hit it.
    virtual bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         RaycastHit& hit) const = 0;
    // World-space box moved along unit `direction` up to `maxDistance`; a box that already overlaps the
    // shape hits at distance 0.
    virtual bool BoxSweep(const CastBox& box, const glm::vec3& direction, float maxDistance,
                          RaycastHit& hit) const = 0;
};

} // namespace engine
