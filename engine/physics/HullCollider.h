#pragma once
// A collider whose shape is a convex polyhedron (boxes, hex prisms). Subclasses give the local shape.

#include "engine/physics/Collider.h"
#include "engine/physics/ConvexHull.h"

#include <vector>

namespace engine {

class HullCollider : public Collider {
public:
    // The shape in world space, under the transform's current world matrix.
    ConvexHull WorldHull() const;

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit) const override;
    bool BoxSweep(const CastBox& box, const glm::vec3& direction, float maxDistance,
                  RaycastHit& hit) const override;

protected:
    struct LocalShape {
        std::vector<glm::vec3> corners, normals, edges;
    };
    virtual LocalShape Shape() const = 0;
};

} // namespace engine
