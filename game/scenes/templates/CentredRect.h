#pragma once
// The templates' small layout helper: a centred rectangle at a position and size in reference pixels.

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace Zanto {

inline engine::RectTransform& Place(engine::GameObject& go, glm::vec2 position, glm::vec2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

} // namespace Zanto
