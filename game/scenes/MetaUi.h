#pragma once
// Building blocks of the meta screens' flat look: rounded panels, icon-font glyphs, friendly labels and
// pill buttons, placed in the canvas's 1080x1920 reference units from the parent's centre.

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <string>

namespace Zanto {

class MetaUi {
public:
    MetaUi() = delete;

    // The palette every meta screen shares.
    static constexpr engine::Color kInk{0.20f, 0.18f, 0.30f, 1.0f};
    static constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 0.94f};
    static constexpr engine::Color kPrimary{0.99f, 0.55f, 0.35f, 1.0f};
    static constexpr engine::Color kSecondary{0.40f, 0.56f, 0.96f, 1.0f};
    static constexpr engine::Color kMint{0.33f, 0.78f, 0.62f, 1.0f};
    static constexpr engine::Color kGold{1.0f, 0.76f, 0.22f, 1.0f};
    static constexpr engine::Color kTrack{0.88f, 0.87f, 0.93f, 1.0f};
    static constexpr engine::Color kShade{0.10f, 0.08f, 0.18f, 0.55f};

    static engine::GameObject& Node(engine::Transform& parent, const std::string& name, glm::vec2 position,
                                    glm::vec2 size);
    static engine::GameObject& Stretched(engine::Transform& parent, const std::string& name);
    // A rounded panel.
    static engine::Image& Panel(engine::Transform& parent, const std::string& name, glm::vec2 position,
                                glm::vec2 size, engine::Color color);
    static engine::Image& Circle(engine::Transform& parent, const std::string& name, glm::vec2 position,
                                 float diameter, engine::Color color);
    // A glyph of the icon font as an image.
    static engine::Image& Icon(engine::Transform& parent, const std::string& name, const std::string& icon,
                               glm::vec2 position, float size, engine::Color color);
    static engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                               glm::vec2 position, glm::vec2 size, float fontSize, engine::Color color = kInk,
                               bool bold = false);
    // A pill button with an optional icon before its caption.
    static engine::Button& PillButton(engine::Transform& parent, const std::string& name,
                                      const std::string& caption, const std::string& icon, glm::vec2 position,
                                      glm::vec2 size, engine::Color color, float fontSize = 52.0f);
    // A horizontal bar: the track and its filled part, which is returned.
    static engine::Image& Bar(engine::Transform& parent, const std::string& name, glm::vec2 position,
                              glm::vec2 size, engine::Color color);
    // A rounded chip with an icon and a currency counter of that currency.
    static void CurrencyChip(engine::Transform& parent, int currency, const std::string& icon,
                             engine::Color iconColor, glm::vec2 position);
};

} // namespace Zanto
