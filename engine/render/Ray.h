#pragma once
// Rays: cameras make them from screen points (Camera::ScreenPointToRay) and physics casts follow them; the
// type itself is the physics one, so a camera's ray goes straight into Physics::Raycast.

#include "engine/physics/Physics.h"

#include <glm/glm.hpp>

namespace engine {

// Distance along `ray` to triangle (a, b, c), both faces; none when it misses (Moeller-Trumbore). The
// distance is in units of the ray's direction.
bool RayTriangle(const Ray& ray, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float& distance);

} // namespace engine
