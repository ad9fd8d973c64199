#include "game/scenes/LevelPauseAndOnboarding.h"

#include "engine/core/GameObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/onboardings/OnboardingManager.h"
#include "game/level/pause/PauseButton.h"
#include "game/level/pause/PauseController.h"
#include "game/level/ui/UIButtonFeedback.h"

namespace Zanto::Vantor {

void AddPauseButton(engine::Transform& screenRoot) {
    if (!engine::FindObjectOfType<Pause::PauseController>())
        engine::GameObject::Create("PauseController").AddComponent<Pause::PauseController>();

    auto& go = engine::GameObject::Create("PauseButton", &screenRoot);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetAnchoredPosition({100, -100});
    rect.SetSizeDelta({130, 130});
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor({0.22f, 0.25f, 0.45f, 1.0f});
    go.AddComponent<engine::Button>().SetTargetGraphic(&image);
    auto& text = engine::GameObject::Create("Text", &go.GetTransform());
    text.AddComponent<engine::RectTransform>().Stretch();
    auto& label = text.AddComponent<engine::Label>();
    label.SetText("II");
    label.SetFontSize(64);
    label.SetColor(engine::Color::White());
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    go.AddComponent<UIButtonFeedback>();
    go.AddComponent<Pause::PauseButton>();
}

void AddOnboardingManager() {
    engine::GameObject::Create("OnboardingManager").AddComponent<OnboardingManager>();
}

} // namespace Zanto::Vantor
