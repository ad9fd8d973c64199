#pragma once
// Finds the filled or blocked cells on six straight lines from a point in the board plane (the star
// power-up's targets), through the cells' colliders.

#include "engine/core/Object.h"

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace Zanto::Vantor {

class GridNode;

class HexaRayCaster {
public:
    float rayDistance = 100.0f;
    // Steps of 60 degrees counter-clockwise from +x, in the board plane (y = 0).
    static const std::array<glm::vec3, 6>& Directions();

    // Each cell once, ray by ray in direction order and nearest first along each ray. A cell whose collider
    // holds the origin is not hit.
    std::vector<engine::Ref<GridNode>> ShootHexRays(glm::vec3 origin) const;
};

} // namespace Zanto::Vantor
