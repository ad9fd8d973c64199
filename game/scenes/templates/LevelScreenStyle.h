#pragma once
// The look shared by the level's screen and its windows: flat colours, rounded panels, the icon font.

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>
#include <string>

namespace Zanto::LevelScreenStyle {

constexpr engine::Color kPanel{0.13f, 0.15f, 0.26f, 0.92f};
constexpr engine::Color kPanelLight{0.22f, 0.25f, 0.40f, 1.0f};
constexpr engine::Color kText{0.97f, 0.97f, 1.0f, 1.0f};
constexpr engine::Color kMuted{0.70f, 0.74f, 0.88f, 1.0f};
constexpr engine::Color kEnergy{1.0f, 0.82f, 0.22f, 1.0f};
constexpr engine::Color kCoin{1.0f, 0.76f, 0.18f, 1.0f};
constexpr engine::Color kGood{0.30f, 0.78f, 0.47f, 1.0f};
constexpr engine::Color kOff{0.42f, 0.44f, 0.52f, 1.0f};
constexpr engine::Color kWarn{0.90f, 0.30f, 0.32f, 1.0f};
constexpr engine::Color kDim{0.03f, 0.04f, 0.09f, 0.72f};

// An object with a rectangle anchored at `anchor` (pivot there too), at `position` from it.
engine::RectTransform& Place(engine::GameObject& go, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
engine::GameObject& Child(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size);
engine::Image& Panel(engine::GameObject& go, const engine::Color& color, const char* sprite = "RoundedRect");
engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    const engine::Color& color = kText, bool bold = true);
// An icon-font glyph as an image.
engine::Image& Icon(engine::Transform& parent, const std::string& name, const char* icon, glm::vec2 anchor,
                    glm::vec2 position, float size, const engine::Color& color);
// The coin picture, in its own colours, wherever coins are counted or paid.
engine::Image& Coin(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                    float size);

} // namespace Zanto::LevelScreenStyle
