#include "game/scenes/LevelCheats.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/cheats/CheatManager.h"
#include "game/framework/cheats/EditorCheats.h"
#include "game/framework/windows/UiRoot.h"

namespace Zanto {
namespace {

// A canvas of their own below the level's screens: the cheat button (debug builds) and four invisible
// corner buttons (other builds: TopLeft, TopRight, BottomRight, BottomLeft, each within 2 seconds). Below,
// so they take only the taps nothing of the game takes: an invisible corner never eats the corner of a
// power-up button, and the cheat button never lies over a window, the cheat window included. The canvas
// is also a window root, made last, so windows go to the level's own root when the scene has one and the
// cheat window still opens in a scene that has none.

engine::Button& AddCheatButton(engine::Transform& canvas, const char* name, glm::vec2 anchor, glm::vec2 size,
                               engine::Color color) {
    auto& go = engine::GameObject::Create(name, &canvas);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(size);
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor(color);
    auto& button = go.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

} // namespace

void AddLevelCheats() {
    auto& canvasObject = engine::GameObject::Create("CheatsCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(-100);
    engine::Transform& root = canvasObject.GetTransform();

    engine::Button& visible =
        AddCheatButton(root, "CheatsButton", {1.0f, 0.83f}, {170, 90}, {0.75f, 0.1f, 0.75f, 0.85f});
    auto& text = engine::GameObject::Create("Text", &visible.GetTransform());
    text.AddComponent<engine::RectTransform>().Stretch();
    auto& label = text.AddComponent<engine::Label>();
    label.SetText("Cheats");
    label.SetFontSize(36);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);

    const engine::Color invisible{1, 1, 1, 0};
    const glm::vec2 corner{160, 160};
    auto& manager = canvasObject.AddComponent<Cheats::CheatManager>();
    manager.visibleButton = visible;
    manager.bottomLeftButton = AddCheatButton(root, "BottomLeftCorner", {0, 0}, corner, invisible);
    manager.topLeftButton = AddCheatButton(root, "TopLeftCorner", {0, 1}, corner, invisible);
    manager.topRightButton = AddCheatButton(root, "TopRightCorner", {1, 1}, corner, invisible);
    manager.bottomRightButton = AddCheatButton(root, "BottomRightCorner", {1, 0}, corner, invisible);
    using ID = Cheats::CheatManager::ButtonID;
    manager.correctOrder = {ID::TopLeft, ID::TopRight, ID::BottomRight, ID::BottomLeft};
    manager.delayBeforeReset = 2.0f;

    canvasObject.AddComponent<UiRoot>().RootType = UiRootType::Local;
    if (engine::Application::IsDebugBuild())
        engine::GameObject::Create("EditorCheats").AddComponent<Cheats::EditorCheats>();
}


} // namespace Zanto
