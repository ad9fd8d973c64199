/*
 * Builds the basic pieces of the level's screen and windows: placed objects, panels, labels and
 * pictures. Place sets the rectangle, Child creates an object and places it, and Icon and Coin
 * build on Child. Panel adds a background to an object that already exists, while Text fills its
 * parent, so its area is set by sizing that parent. The functions return what they made, so a
 * caller can adjust it further.
 */
#include "game/scenes/templates/LevelScreenStyle.h"

#include "engine/render/Sprites.h"
#include "game/scenes/GamePictures.h"

namespace Zanto::LevelScreenStyle {

engine::RectTransform& Place(engine::GameObject& go, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // A rectangle that is already there is reused, so an object can be placed again without a
    // second one being added.
    auto* rect = go.GetComponent<engine::RectTransform>();
    if (!rect) rect = &go.AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the position measures edge to edge: anchor {0.5, 1} with y =
    // -30 puts the object's top 30 units below its parent's top.
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *rect;
}

engine::GameObject& Child(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size) {
    auto& go = engine::GameObject::Create(name, &parent);
    Place(go, anchor, position, size);
    return go;
}

engine::Image& Panel(engine::GameObject& go, const engine::Color& color, const char* sprite) {
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get(sprite));
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    const engine::Color& color, bool bold) {
    auto& go = engine::GameObject::Create(name, &parent);
    go.AddComponent<engine::RectTransform>().Stretch();
    auto& label = go.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels often lie over buttons; taking no raycasts, they leave the tap to what is below.
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& Icon(engine::Transform& parent, const std::string& name, const char* icon, glm::vec2 anchor,
                    glm::vec2 position, float size, const engine::Color& color) {
    auto& go = Child(parent, name, anchor, position, {size, size});
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get(std::string("icon/") + icon));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& Coin(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                    float size) {
    auto& go = Child(parent, name, anchor, position, {size, size});
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get(GamePictures::kCoin));
    image.SetRaycastTarget(false);
    return image;
}

} // namespace Zanto::LevelScreenStyle
