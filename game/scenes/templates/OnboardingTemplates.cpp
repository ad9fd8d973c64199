// The level tutorials: the hand pointers and text label they show, the tutorial behaviours the tutorials
// container names, and the explanation windows of the window tutorials.

#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/onboardings/OnboardingTemplateRegistry.h"
#include "game/framework/windows/WindowTemplateRegistry.h"
#include "game/level/onboarding/IceBlockerOnboarding.h"
#include "game/level/onboarding/MechanicsOnboarding.h"
#include "game/level/onboarding/OnboardingCells.h"
#include "game/level/onboarding/PickerOnboarding.h"
#include "game/level/onboarding/PowerupOnboarding.h"
#include "game/level/onboarding/RockBlockerOnboarding.h"
#include "game/level/onboarding/ShuffleOnboarding.h"
#include "game/level/onboarding/SwapMechanicsOnboarding.h"
#include "game/level/onboarding/TornadoOnboarding.h"
#include "game/level/onboarding/WindowOnboarding.h"
#include "game/scenes/GamePictures.h"
#include "game/scenes/templates/CentredRect.h"

#include <string>
#include <tuple>

namespace Zanto::Vantor::Onboardings {
namespace {

// Registers, while static objects are initialised, the named templates that build the level
// tutorials' objects. Three kinds share the file: plain UI templates for the hand and the text
// label, tutorial entries that pair a one-component builder with a check of the entry's fields,
// and window entries that call BuildWindow with their class and wording. BuildWindow assembles the
// shade, panel, texts and two-faced button first and adds the window component last, handing it
// the finished button. The window classes and the tutorial behaviours come from the included
// headers; here they are only attached and wired.
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kPanel{0.16f, 0.18f, 0.32f, 0.98f};
constexpr engine::Color kActive{0.26f, 0.62f, 0.36f, 1.0f};
constexpr engine::Color kInactive{0.40f, 0.40f, 0.46f, 1.0f};
constexpr engine::Color kPictureBack{0.93f, 0.94f, 0.99f, 1.0f};
constexpr engine::Color kHandShadow{0.05f, 0.05f, 0.12f, 0.75f};
// Where the tip of the pointing finger sits in the hand glyph's square, from its bottom left.
constexpr glm::vec2 kFingertip{0.36f, 0.97f};

// Makes a new child of `parent` for the text, so one parent can carry several texts. `position` is
// the offset of the text's box from the parent's centre and `box` its size; the text is centred
// inside that box in white.
engine::Label& AddText(engine::Transform& parent, const std::string& text, float size, glm::vec2 position,
                       glm::vec2 box) {
    auto& go = engine::GameObject::Create("Text", &parent);
    Place(go, position, box);
    auto& label = go.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(engine::Color::White());
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The pointer over the screen: a pointing hand whose fingertip is the object's own position, so a tutorial
// that puts it at a screen point has the finger on that point and the hand below it. A dark copy behind the
// white hand keeps it readable over light stacks and buttons.
const engine::TemplateRegistration kHand("OnboardingHand", [](engine::GameObject& root) {
    // The pivot is a fraction of the 110 by 110 square, so the fingertip lies about 40 units from
    // its left edge and 107 from its bottom. Changing the glyph means measuring kFingertip again,
    // or the finger points beside its target.
    Place(root, {0, 0}, {110, 110}).SetPivot(kFingertip);
    // The order matters: the shadow is created first, so the hand, a later sibling, is drawn over
    // it. The shadow is shifted 5 units right and 5 down.
    for (const auto& [name, colour, offset] : {std::tuple{"Shadow", kHandShadow, glm::vec2(5, -5)},
                                               std::tuple{"Hand", engine::Color::White(), glm::vec2(0, 0)}}) {
        auto& layer = engine::GameObject::Create(name, &root.GetTransform());
        auto& rect = layer.AddComponent<engine::RectTransform>();
        // Both layers fill the root's square, so they follow its size and share its pivot point;
        // only the offset set next tells them apart in place.
        rect.Stretch();
        rect.SetAnchoredPosition(offset);
        auto& image = layer.AddComponent<engine::Image>();
        image.SetSprite(engine::Sprites::Get("icon/hand-pointer-o"));
        image.SetColor(colour);
        // The hand lies over the very thing the player has to touch, so it must let taps and drags
        // through.
        image.SetRaycastTarget(false);
    }
});

// Here the label sits on the root itself, not on a child. Its wording is just a starting text: a
// new instance reads as a swipe hint until other code sets something else.
const engine::TemplateRegistration kText("OnboardingText", [](engine::GameObject& root) {
    Place(root, {0, -760}, {1000, 160});
    auto& label = root.AddComponent<engine::Label>();
    label.SetText("Swipe the stack onto its neighbour");
    label.SetFontSize(56);
    label.SetColor(engine::Color::White());
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
});

const OnboardingTemplateRegistration kTap(
    "TapOnboarding", [](engine::GameObject& root) { root.AddComponent<MechanicsOnboarding>(); },
    &CheckTapPairs);
const OnboardingTemplateRegistration kSwipe(
    "SwipeOnboarding", [](engine::GameObject& root) { root.AddComponent<SwapMechanicsOnboarding>(); },
    &CheckSwipePairs);
// The check reads the entry's "nodeCoordinate" cell and drops whatever the read returns, so it
// serves only for what ReadCell does when the cell is unusable.
const OnboardingTemplateRegistration kPowerUp(
    "PowerUpOnboarding", [](engine::GameObject& root) { root.AddComponent<PowerupOnboarding>(); },
    [](const engine::AssetReader& entry) { ReadCell(entry, "nodeCoordinate"); });
// This and the next two entries attach the same WindowOnboarding class and set no fields on it, so
// in this file only the registered name tells them apart. These names contain "Window"; the
// explanation windows further down are registered without it, as in "RockBlockerOnboarding".
const OnboardingTemplateRegistration kRock(
    "RockBlockerWindowOnboarding", [](engine::GameObject& root) { root.AddComponent<WindowOnboarding>(); },
    &WindowOnboarding::CheckFields);
const OnboardingTemplateRegistration kIce(
    "IceBlockerWindowOnboarding", [](engine::GameObject& root) { root.AddComponent<WindowOnboarding>(); },
    &WindowOnboarding::CheckFields);
const OnboardingTemplateRegistration kPicker(
    "PickerWindowOnboarding", [](engine::GameObject& root) { root.AddComponent<WindowOnboarding>(); },
    &WindowOnboarding::CheckFields);

// An explanation panel with a dismiss button whose Inactive face shows until the window's delay is over;
// with a picture (see GamePictures.h), the thing it explains is shown between the title and the text.
template <class W>
void BuildWindow(engine::GameObject& root, const std::string& title, const std::string& body,
                 const char* picture = nullptr) {
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto& shade = root.AddComponent<engine::Image>();
    shade.SetColor(kShade);
    shade.SetRaycastTarget(true); // the board and the bar wait until the window is dismissed
    auto& panel = engine::GameObject::Create("Panel", &root.GetTransform());
    Place(panel, {0, 0}, {860, 900});
    panel.AddComponent<engine::Image>().SetColor(kPanel);
    // The panel is 900 high, so its content runs from 450 to -450 around the centre. With a
    // picture, the title covers 410 to 290, the disc 285 to 55 and the body 30 to -190, which
    // clears the button's top at -235. Without one, the title covers 390 to 250 and the body 240
    // to -120. Check these bands when changing a size or a longer text.
    if (picture) {
        AddText(panel.GetTransform(), title, 76, {0, 350}, {800, 120});
        auto& back = engine::GameObject::Create("PictureBack", &panel.GetTransform());
        Place(back, {0, 170}, {230, 230});
        auto& disc = back.AddComponent<engine::Image>();
        disc.SetSprite(engine::Sprites::Get("Circle"));
        disc.SetColor(kPictureBack);
        disc.SetRaycastTarget(false);
        // The picture is a child of the disc, so it moves with it; 190 inside 230 leaves a rim of
        // 20 on each side.
        auto& shown = engine::GameObject::Create("Picture", &back.GetTransform());
        Place(shown, {0, 0}, {190, 190});
        auto& image = shown.AddComponent<engine::Image>();
        image.SetSprite(GamePictures::PictureOrIcon(picture));
        image.SetRaycastTarget(false);
        AddText(panel.GetTransform(), body, 48, {0, -80}, {760, 220});
    } else {
        AddText(panel.GetTransform(), title, 76, {0, 320}, {800, 140});
        AddText(panel.GetTransform(), body, 48, {0, 60}, {760, 360});
    }

    auto& buttonObject = engine::GameObject::Create("Button", &panel.GetTransform());
    Place(buttonObject, {0, -300}, {420, 130});
    auto& multi = buttonObject.AddComponent<MultipleImageButton>();
    // The two faces are stacked in the same place and each has a Button of its own. The list in
    // `multi` ties each state to its face's button.
    for (ButtonState state : {ButtonState::Active, ButtonState::Inactive}) {
        auto& face = engine::GameObject::Create(ToString(state), &buttonObject.GetTransform());
        face.AddComponent<engine::RectTransform>().Stretch();
        auto& image = face.AddComponent<engine::Image>();
        image.SetColor(state == ButtonState::Active ? kActive : kInactive);
        auto& button = face.AddComponent<engine::Button>();
        // The button's target graphic is its own face image, so the two faces stay independent of
        // each other.
        button.SetTargetGraphic(&image);
        AddText(face.GetTransform(), "Got it!", 52, {0, 0}, {420, 130});
        // Until the delay is over only the inactive face shows, so the window cannot be dismissed yet.
        face.SetActive(state == ButtonState::Inactive);
        ImageButtonData data;
        data.state = state;
        data.button = engine::Ref<engine::Button>(button);
        multi.ButtonsData.push_back(std::move(data));
    }
    // Any class used as W needs a `button` member that accepts this reference. The assignment
    // comes after the component is added, so W cannot rely on `button` at the moment it is
    // constructed.
    auto& window = root.AddComponent<W>();
    window.button = engine::Ref<MultipleImageButton>(multi);
}

// The window class appears twice, for the registration and for BuildWindow. Keep both the same, so
// that the built root carries the class it is registered under.
const WindowTemplateRegistration<RockBlockerOnboarding>
    kRockWindow("RockBlockerOnboarding", [](engine::GameObject& root) {
        BuildWindow<RockBlockerOnboarding>(root, "Rocks",
                                           "Rocks block the board. Blast stacks next to them to break them.",
                                           GamePictures::kGoalRock);
    });
const WindowTemplateRegistration<IceBlockerOnboarding>
    kIceWindow("IceBlockerOnboarding", [](engine::GameObject& root) {
        BuildWindow<IceBlockerOnboarding>(
            root, "Ice", "Frozen stacks thaw when you blast stacks next to them.", GamePictures::kGoalIce);
    });
// No picture is passed from here on, so these three windows take the layout with the larger text
// box.
const WindowTemplateRegistration<PickerOnboarding>
    kPickerWindow("PickerOnboarding", [](engine::GameObject& root) {
        BuildWindow<PickerOnboarding>(root, "Colour picker",
                                      "Tap a stack to blast every stack of its colour.");
    });
const WindowTemplateRegistration<ShuffleOnboarding>
    kShuffleWindow("ShuffleOnboarding", [](engine::GameObject& root) {
        BuildWindow<ShuffleOnboarding>(root, "Shuffle", "Mixes up the stacks on the board.");
    });
const WindowTemplateRegistration<TornadoOnboarding>
    kTornadoWindow("TornadoOnboarding", [](engine::GameObject& root) {
        BuildWindow<TornadoOnboarding>(root, "Tornado", "Sweeps stacks off the board.");
    });

} // namespace
} // namespace Zanto::Vantor::Onboardings
