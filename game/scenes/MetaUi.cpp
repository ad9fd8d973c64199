/*
 * Builds small widget trees in layers: a bare centred rectangle at the bottom, single graphics on
 * top of it, then buttons, bars and currency chips composed from those. Every call creates fresh
 * objects under the given parent and keeps no state of its own. What comes back is the part a
 * caller goes on to adjust, except for the currency chip, which connects its own counter and
 * returns nothing.
 */
#include "game/scenes/MetaUi.h"

#include "engine/render/Sprites.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/economy/display/StaticCurrencyDisplay.h"
#include "game/scenes/GamePictures.h"

namespace Zanto {

engine::GameObject& MetaUi::Node(engine::Transform& parent, const std::string& name, glm::vec2 position,
                                 glm::vec2 size) {
    auto& go = engine::GameObject::Create(name, &parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Both anchors sit on the parent's centre, so the position is an offset from there and the
    // size delta is the full size, whatever size the parent has.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return go;
}

engine::GameObject& MetaUi::Stretched(engine::Transform& parent, const std::string& name) {
    auto& go = engine::GameObject::Create(name, &parent);
    // Unlike Node, this follows the parent's size, which keeps a bar's fill matched to its track.
    go.AddComponent<engine::RectTransform>().Stretch();
    return go;
}

engine::Image& MetaUi::Panel(engine::Transform& parent, const std::string& name, glm::vec2 position,
                             glm::vec2 size, engine::Color color) {
    auto& image = Node(parent, name, position, size).AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get("RoundedRect"));
    // Slicing keeps the rounded corners in shape when the panel is much wider than it is high.
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

engine::Image& MetaUi::Circle(engine::Transform& parent, const std::string& name, glm::vec2 position,
                              float diameter, engine::Color color) {
    auto& image = Node(parent, name, position, {diameter, diameter}).AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get("Circle"));
    image.SetColor(color);
    return image;
}

engine::Image& MetaUi::Icon(engine::Transform& parent, const std::string& name, const std::string& icon,
                            glm::vec2 position, float size, engine::Color color) {
    auto& image = Node(parent, name, position, {size, size}).AddComponent<engine::Image>();
    // A picture in its own colours (the coin) is shown as drawn.
    if (GamePictures::IsPicture(icon)) color = engine::Color::White();
    image.SetSprite(GamePictures::PictureOrIcon(icon));
    image.SetColor(color);
    // Icons and labels let touches through, so a tap on a button's glyph or caption lands on the
    // button's face. Panel and Circle leave this setting alone, so a decorative one has to turn it
    // off itself.
    image.SetRaycastTarget(false);
    return image;
}

engine::Label& MetaUi::Text(engine::Transform& parent, const std::string& name, const std::string& text,
                            glm::vec2 position, glm::vec2 size, float fontSize, engine::Color color,
                            bool bold) {
    auto& label = Node(parent, name, position, size).AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetBold(bold);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& MetaUi::PillButton(engine::Transform& parent, const std::string& name,
                                   const std::string& caption, const std::string& icon, glm::vec2 position,
                                   glm::vec2 size, engine::Color color, float fontSize) {
    engine::Image& face = Panel(parent, name, position, size, color);
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    engine::Transform& t = face.GetTransform();
    const bool hasCaption = !caption.empty();
    if (!icon.empty()) {
        // The icon grows with the button up to a cap: a height of 150 gives 82.5, while 170 would
        // give 93.5 and is held at 90.
        const float iconSize = std::min(size.y * 0.55f, 90.0f);
        // Beside a caption the icon's centre lies 0.55 of the height in from the left edge; for
        // 620 by 150 that is -310 + 82.5 = -227.5. Alone, it is centred.
        const float x = hasCaption ? -size.x / 2 + size.y * 0.55f : 0.0f;
        Icon(t, "Icon", icon, {x, 0}, iconSize, engine::Color::White());
    }
    // An empty caption creates no "Caption" child, so finding that child by name works only on a
    // button made with text.
    if (hasCaption) {
        // The caption moves right to make room for the icon and narrows by twice the shift, which
        // leaves its right edge 10 units inside the button. For 620 by 150 the shift is 45 and the
        // width 510, so the text box ends at 45 + 255 = 300 of 310.
        const float shift = icon.empty() ? 0.0f : size.y * 0.3f;
        Text(t, "Caption", caption, {shift, 0}, {size.x - 2 * shift - 20, size.y}, fontSize,
             engine::Color::White(), true);
    }
    return button;
}

engine::Image& MetaUi::Bar(engine::Transform& parent, const std::string& name, glm::vec2 position,
                           glm::vec2 size, engine::Color color) {
    engine::Image& track = Panel(parent, name, position, size, kTrack);
    // Only the sprite is replaced; the track keeps the sliced type that Panel gave it.
    track.SetSprite(engine::Sprites::Get("Bar"));
    auto& fillObject = Stretched(track.GetTransform(), "Fill");
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.SetSprite(engine::Sprites::Get("Bar"));
    fill.SetColor(color);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    // Bars start empty, and the caller shows progress by setting the fill amount on the returned
    // image.
    fill.SetFillAmount(0.0f);
    return fill;
}

void MetaUi::CurrencyChip(engine::Transform& parent, int currency, const std::string& icon,
                          engine::Color iconColor, glm::vec2 position) {
    engine::Image& chip =
        Panel(parent, "Currency" + Economy::CurrencyName(static_cast<Economy::Currency>(currency)), position,
              {230, 92}, kCard);
    // A picture stands alone at 76 units in its own colours, so iconColor has no effect on it. A
    // font glyph is drawn white at 42 units over a 72-unit disc in iconColor.
    if (GamePictures::IsPicture(icon)) {
        Icon(chip.GetTransform(), "Icon", icon, {-78, 0}, 76, engine::Color::White());
    } else {
        Circle(chip.GetTransform(), "IconBack", {-78, 0}, 72, iconColor);
        Icon(chip.GetTransform(), "Icon", icon, {-78, 0}, 42, engine::Color::White());
    }
    // The zero is a placeholder for the display component, which sits on the label's own object
    // and is given the label to write to.
    engine::Label& amount = Text(chip.GetTransform(), "Amount", "0", {30, 0}, {140, 80}, 46, kInk, true);
    auto& display = amount.GetGameObject().AddComponent<Economy::Display::StaticCurrencyDisplay>();
    display.currency = static_cast<Economy::Currency>(currency);
    display.displayText = amount;
}

} // namespace Zanto
