// The level's pause and settings windows. The pause window's controls resume (its Close) and open the
// settings; the settings window's in-game panel has a back control that closes it.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/windows/WindowTemplateRegistry.h"
#include "game/level/pause/VantorPauseScreenWindow.h"
#include "game/level/ui/SettingsButton.h"
#include "game/level/ui/SettingsToggleButton.h"
#include "game/level/ui/UIButtonFeedback.h"
#include "game/level/windows/SettingsWindow.h"
#include "game/scenes/templates/CentredRect.h"

#include <memory>
#include <string>

namespace Zanto::Vantor {
namespace {

// Registers the level's pause and settings windows by name, each with a lambda that builds the
// window's object tree under the root it is given. Both lambdas take the same path: AddPanel fills
// the root and returns the panel's transform, the window component goes on the root, and the text,
// button and toggle helpers hang controls on the panel. Clicks reach a window through a Ref held
// by the listener, while the toggles share one animator controller.
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.16f, 0.18f, 0.32f, 0.98f};
constexpr engine::Color kButton{0.26f, 0.62f, 0.36f, 1.0f};
constexpr engine::Color kTrack{0.35f, 0.35f, 0.42f, 1.0f};
constexpr engine::Color kTrackOn{0.30f, 0.75f, 0.40f, 1.0f};

// The default box is 600 by 120. Text inside a smaller control needs its own box, as AddButton
// passes the button's size so the caption is centred within it.
engine::Label& AddText(engine::Transform& parent, const std::string& text, float size,
                       glm::vec2 position = {}, glm::vec2 box = {600, 120}) {
    auto& go = engine::GameObject::Create("Text", &parent);
    Place(go, position, box);
    auto& label = go.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(engine::Color::White());
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The name becomes the object's name and the text its caption. The Button is returned so that a
// caller can chain OnClick or reach the game object to add a behaviour, as the pause window does
// for its settings control.
engine::Button& AddButton(engine::Transform& parent, const std::string& name, const std::string& text,
                          glm::vec2 position, glm::vec2 size = {440, 130}) {
    auto& go = engine::GameObject::Create(name, &parent);
    Place(go, position, size);
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor(kButton);
    auto& button = go.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    AddText(go.GetTransform(), text, 52, {0, 0}, size);
    go.AddComponent<UIButtonFeedback>();
    return button;
}

// A dimmed full-screen backdrop and the centred panel the controls sit on.
engine::Transform& AddPanel(engine::GameObject& root, glm::vec2 size) {
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto& shade = root.AddComponent<engine::Image>();
    shade.SetColor(kShade);
    shade.SetRaycastTarget(true); // nothing below the window takes a tap while it is open
    auto& panel = engine::GameObject::Create("Panel", &root.GetTransform());
    Place(panel, {0, 0}, size);
    panel.AddComponent<engine::Image>().SetColor(kPanel);
    return panel.GetTransform();
}

// Off: knob left, grey track; on: knob right, green fill. Runs on real time: the level may be paused.
std::shared_ptr<const engine::AnimatorController> ToggleController() {
    // Built on the first call and shared by every toggle afterwards, so a change to a clip or
    // transition here affects them all.
    static const auto controller = [] {
        auto off = std::make_shared<engine::AnimationClip>("Off", 0.1f);
        // The track names must match the children AddToggle creates, "Knob" and "Fill". The knob
        // is 90 wide, so at x -45 it covers -90 to 0 and at 45 it covers 0 to 90, staying 10
        // inside the 200 wide track at either end.
        off->AddTrack("Knob", engine::AnimProperty::LocalPositionX, {{0, -45}});
        off->AddTrack("Fill", engine::AnimProperty::Active, {{0, 0}}, true);
        auto on = std::make_shared<engine::AnimationClip>("On", 0.1f);
        on->AddTrack("Knob", engine::AnimProperty::LocalPositionX, {{0, 45}});
        on->AddTrack("Fill", engine::AnimProperty::Active, {{0, 1}}, true);
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("Selected", engine::AnimatorParameterType::Bool);
        c->AddState("Off", off);
        c->AddState("On", on);
        // Both transitions test the same Bool with opposite conditions, so only one can apply for
        // a given value and the state follows Selected.
        c->AddTransition("Off", "On").When("Selected");
        c->AddTransition("On", "Off").When("Selected", engine::ConditionMode::IfNot);
        return c;
    }();
    return controller;
}

// Toggle must be a component with an animator member that accepts a Ref to an Animator. The name
// is used twice: "Music" gives the caption "Music" and the object "MusicToggle". The caption spans
// x -340 to 60 and the switch 120 to 320, which leaves a gap of 60.
template <class Toggle> void AddToggle(engine::Transform& parent, const std::string& name, float y) {
    AddText(parent, name, 52, {-140, y}, {400, 120});
    auto& go = engine::GameObject::Create(name + "Toggle", &parent);
    Place(go, {220, y}, {200, 100});
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor(kTrack);
    auto& fill = engine::GameObject::Create("Fill", &go.GetTransform());
    fill.AddComponent<engine::RectTransform>().Stretch();
    fill.AddComponent<engine::Image>().SetColor(kTrackOn);
    auto& knob = engine::GameObject::Create("Knob", &go.GetTransform());
    // Starts at the Off clip's x, so the knob is already in its off position before the animator
    // first runs.
    Place(knob, {-45, 0}, {90, 90});
    knob.AddComponent<engine::Image>().SetColor(engine::Color::White());
    go.AddComponent<engine::Button>().SetTargetGraphic(&image);
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(ToggleController());
    animator.SetUnscaledTime(true);
    auto& toggle = go.AddComponent<Toggle>();
    toggle.animator = engine::Ref<engine::Animator>(animator);
}

const WindowTemplateRegistration<Pause::VantorPauseScreenWindow>
    kPauseWindow("VantorPauseScreenWindow", [](engine::GameObject& root) {
        engine::Transform& panel = AddPanel(root, {800, 760});
        auto& window = root.AddComponent<Pause::VantorPauseScreenWindow>();
        AddText(panel, "Paused", 84, {0, 250});
        AddButton(panel, "Resume", "Resume", {0, 60})
            .OnClick()
            .AddListener([ref = engine::Ref<Pause::VantorPauseScreenWindow>(window)] {
                if (auto* w = ref.Get()) w->Close();
            });
        engine::Button& settings = AddButton(panel, "Settings", "Settings", {0, -120});
        settings.GetGameObject().AddComponent<SettingsButton>().inGame = true;
    });

const WindowTemplateRegistration<SettingsWindow>
    kSettingsWindow("SettingsWindow", [](engine::GameObject& root) {
        engine::Transform& panel = AddPanel(root, {860, 1000});
        auto& window = root.AddComponent<SettingsWindow>();
        const engine::Ref<SettingsWindow> ref(window);
        AddText(panel, "Settings", 84, {0, 380});
        // Rows are 150 apart and 120 tall, which leaves 30 between them; a further row at that
        // step would be centred at -250 and overlap the buttons, whose top edge is at -265.
        AddToggle<MusicToggleButton>(panel, "Music", 200);
        AddToggle<SFXToggleButton>(panel, "Sound", 50);
        AddToggle<HapticsToggleButton>(panel, "Haptics", -100);

        engine::Button& close = AddButton(panel, "Close", "Close", {0, -330});
        window.closeButton = engine::Ref<engine::Button>(close);

        // Stretched over the panel, so its children use the panel's coordinates and Back lands
        // exactly where Close is.
        auto& inGame = engine::GameObject::Create("InGame", &panel);
        inGame.AddComponent<engine::RectTransform>().Stretch();
        AddButton(inGame.GetTransform(), "Back", "Back", {0, -330}).OnClick().AddListener([ref] {
            if (SettingsWindow* w = ref.Get()) w->Close();
        });
        window.inGame = engine::Ref<engine::GameObject>(inGame);
        // Hidden from the start; the window holds the reference it needs to show this group and
        // its Back button.
        inGame.SetActive(false);
    });

} // namespace
} // namespace Zanto::Vantor
