#pragma once
// One vertex of a UI graphic's triangle list, in the graphic's local units.

#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace engine {

struct UiVertex {
    glm::vec3 position{0.0f};
    Color color = Color::White();
    glm::vec2 uv{0.0f}; // texture coordinates, 0..1 from the texture's top left
};

} // namespace engine
