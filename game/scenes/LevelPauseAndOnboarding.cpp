/*
 * Adds the pause button and the tutorial manager to a level scene. AddPauseButton first looks for
 * a PauseController and makes one if none is found, so a second call adds another button but
 * shares the controller. AddOnboardingManager makes no such check: each call creates another
 * manager.
 */
#include "game/scenes/LevelPauseAndOnboarding.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/onboardings/OnboardingManager.h"
#include "game/level/pause/PauseButton.h"
#include "game/level/pause/PauseController.h"
#include "game/level/ui/UIButtonFeedback.h"

namespace Zanto::Vantor {

void AddPauseButton(engine::Transform& topPanel) {
    if (!engine::FindObjectOfType<Pause::PauseController>())
        engine::GameObject::Create("PauseController").AddComponent<Pause::PauseController>();

    // At the left end of the top panel, before the level number.
    auto& go = engine::GameObject::Create("PauseButton", &topPanel);
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Both anchors are one point, the middle of the panel's left edge, so the button keeps its
    // size and its distance from that edge however wide the panel is.
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetAnchoredPosition({80, 0});
    rect.SetSizeDelta({120, 120});
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get("RoundedRect"));
    // Sliced keeps the rounded corners in shape when the sprite is stretched to the button's size.
    image.SetType(engine::ImageType::Sliced);
    image.SetColor({0.22f, 0.25f, 0.45f, 0.95f});
    go.AddComponent<engine::Button>().SetTargetGraphic(&image);
    auto& icon = engine::GameObject::Create("Icon", &go.GetTransform());
    auto& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.SetSizeDelta({64, 64});
    auto& glyph = icon.AddComponent<engine::Image>();
    glyph.SetSprite(engine::Sprites::Get("icon/pause"));
    glyph.SetColor(engine::Color::White());
    go.AddComponent<UIButtonFeedback>();
    go.AddComponent<Pause::PauseButton>();
}

void AddOnboardingManager() {
    engine::GameObject::Create("OnboardingManager").AddComponent<OnboardingManager>();
}

} // namespace Zanto::Vantor
