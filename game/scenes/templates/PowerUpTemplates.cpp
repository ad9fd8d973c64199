// The power-up bar ("PowerUpBar": nine buttons, one per kind the root can arm, for the in-level screen's
// "PowerUpBarHolder") and the power-up preview models the tuning asset names in its power-up table
// (PowerUpPreview + kind): small procedural figures that jump from the selected button onto the target. Each
// carries a PowerUpPreviewObject; none has an animator, so the "Action" trigger is simply not played.

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/level/preview/PowerUpPreviewObject.h"
#include "game/level/ui/CardManagerTap.h"
#include "game/level/ui/HelperButton.h"

#include <memory>

namespace Zanto::Vantor {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;

// The building block of every preview figure. The name serves both the child object and its
// material. Position and scale are local to the object passed as root, so a part added to a turned
// arm turns with it. The mesh pointer is taken by value and moved into the renderer, which saves a
// reference count.
void AddPart(GameObject& root, const char* name, std::shared_ptr<const Mesh> mesh, Color colour,
             glm::vec3 position = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f)) {
    GameObject& part = GameObject::Create(name, &root.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(engine::Material::Create(name, colour));
}

// Each builder calls this once for its figure's root. Bar calls it itself, so a template made with
// Bar must not call it again or the root would carry two of these components.
void Preview(GameObject& root) {
    root.AddComponent<PowerUpPreviewObject>();
}

// A bar of the line power-ups, turned to the direction it clears.
void Bar(GameObject& root, Color colour, float yawDegrees) {
    Preview(root);
    // The turn is on the root, so the bar and both tips swing round together and can be laid out
    // along X. The tips sit at 0.62, just past half of the bar's length of 1.2.
    root.GetTransform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    AddPart(root, "Bar", Mesh::Box({1.2f, 0.18f, 0.22f}), colour);
    AddPart(root, "Tip", Mesh::Sphere(0.16f), Color::White(), {0.62f, 0.0f, 0.0f});
    AddPart(root, "Tip", Mesh::Sphere(0.16f), Color::White(), {-0.62f, 0.0f, 0.0f});
}

const engine::TemplateRegistration kBomb("PowerUpPreviewBomb", [](GameObject& root) {
    Preview(root);
    AddPart(root, "Bomb", Mesh::Sphere(0.3f), Color::FromBytes(52, 52, 64));
    // The fuse is centred 0.35 above the root, so it sticks out of the top of the ball, which is
    // centred on the root itself.
    AddPart(root, "Fuse", Mesh::Box({0.06f, 0.2f, 0.06f}), Color::FromBytes(240, 180, 60),
            {0.0f, 0.35f, 0.0f});
});

const engine::TemplateRegistration kPicker("PowerUpPreviewPicker", [](GameObject& root) {
    Preview(root);
    AddPart(root, "Drop", Mesh::Sphere(0.26f), Color::FromBytes(236, 88, 160));
    // The plate lies 0.2 below the drop's centre and reads as the ring the drop falls into.
    AddPart(root, "Ring", Mesh::HexPlate(0.36f, 0.05f), Color::White(), {0.0f, -0.2f, 0.0f});
});

const engine::TemplateRegistration kStar("PowerUpPreviewStar", [](GameObject& root) {
    Preview(root);
    // Each ray runs through the centre and so makes two points of the star. Three of them at 0, 60
    // and 120 degrees give six points spaced 60 degrees apart.
    for (int i = 0; i < 3; ++i) {
        GameObject& arm = GameObject::Create("Arm", &root.GetTransform());
        // AddPart has no rotation parameter, so the turn goes on an extra object between the root
        // and the ray.
        arm.GetTransform().SetLocalEulerAngles({0.0f, 60.0f * static_cast<float>(i), 0.0f});
        AddPart(arm, "Ray", Mesh::Box({1.0f, 0.12f, 0.12f}), Color::FromBytes(255, 214, 64));
    }
});

// Bar is laid out along X, so a yaw of 90 degrees turns this one along Z, while the horizontal one
// below keeps 0.
const engine::TemplateRegistration kLine("PowerUpPreviewLine", [](GameObject& root) {
    Bar(root, Color::FromBytes(80, 170, 255), 90.0f);
});
const engine::TemplateRegistration kHorizontal("PowerUpPreviewHorizontal", [](GameObject& root) {
    Bar(root, Color::FromBytes(120, 210, 120), 0.0f);
});
// The two diagonals are mirror images at 60 and -60 degrees; a change to one angle needs the
// opposite change in the other.
const engine::TemplateRegistration kDiagonalLeft("PowerUpPreviewDiagonalLeft", [](GameObject& root) {
    Bar(root, Color::FromBytes(255, 150, 70), 60.0f);
});
const engine::TemplateRegistration kDiagonalRight("PowerUpPreviewDiagonalRight", [](GameObject& root) {
    Bar(root, Color::FromBytes(190, 120, 255), -60.0f);
});

const engine::TemplateRegistration kCross("PowerUpPreviewCross", [](GameObject& root) {
    Preview(root);
    // Uses the same two angles as the diagonal previews, so the cross shows both diagonals at
    // once. The colour and the slightly shorter rays tell it from them.
    for (float yaw : {60.0f, -60.0f}) {
        GameObject& arm = GameObject::Create("Arm", &root.GetTransform());
        arm.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        AddPart(arm, "Ray", Mesh::Box({1.1f, 0.14f, 0.14f}), Color::FromBytes(240, 90, 90));
    }
});

const engine::TemplateRegistration kHammer("PowerUpPreviewHammer", [](GameObject& root) {
    Preview(root);
    // The head's lower edge is at 0.18 and the handle reaches up to 0.25, so the two overlap and
    // look like one piece.
    AddPart(root, "Head", Mesh::Box({0.5f, 0.24f, 0.24f}), Color::FromBytes(150, 150, 160),
            {0.0f, 0.3f, 0.0f});
    AddPart(root, "Handle", Mesh::Box({0.08f, 0.5f, 0.08f}), Color::FromBytes(150, 100, 60));
});

// ---- The bar

constexpr glm::vec2 kButtonSize{200.0f, 200.0f};

// Adds the RectTransform and returns it, so that a caller can go on to set a position. Each call
// adds a component, so an object should pass through here only once.
engine::RectTransform& Rect(GameObject& object, glm::vec2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// The box is as wide as the button and 60 high, moved from the parent's centre by the offset. Text
// is left to the caller: captions are set at once, while the price and level labels are stored in
// the HelperButton and get none here.
engine::Label& AddLabel(GameObject& parent, const char* name, glm::vec2 offset, int fontSize) {
    GameObject& text = GameObject::Create(name, &parent.GetTransform());
    Rect(text, {kButtonSize.x, 60.0f}).SetAnchoredPosition(offset);
    auto& label = text.AddComponent<engine::Label>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// One look of a button: a panel of its own colour, filling the button.
GameObject& AddLook(GameObject& button, const char* name, Color colour) {
    GameObject& look = GameObject::Create(name, &button.GetTransform());
    Rect(look, kButtonSize);
    look.AddComponent<engine::Image>().SetColor(colour);
    return look;
}

// The same square as AddLook makes, but clickable: the image is the button's target graphic, so it
// has to be added first.
engine::Button& AddTapTarget(GameObject& parent, const char* name, Color colour) {
    GameObject& target = GameObject::Create(name, &parent.GetTransform());
    Rect(target, kButtonSize);
    auto& image = target.AddComponent<engine::Image>();
    image.SetColor(colour);
    auto& button = target.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// Stacks four faces of equal size on one spot: active, inactive, locked and on hold. Only the hold
// face is switched off here, so the component has to pick which of the other three is visible. The
// fields are filled as the faces are built, and later lines read them back, so the order matters.
HelperButton& AddHelperButton(GameObject& bar, HelperType kind, const char* title) {
    GameObject& object = GameObject::Create(title, &bar.GetTransform());
    Rect(object, kButtonSize);
    auto& button = object.AddComponent<HelperButton>();
    button.helperType = kind;

    GameObject& active = AddLook(object, "Active", Color::FromBytes(255, 196, 64));
    // The tap target is a child of the active face, so hiding that face also takes away the tap;
    // the inactive and locked faces have nothing to press.
    button.activeButton = AddTapTarget(active, "Tap", Color::FromBytes(255, 214, 102));
    AddLabel(button.activeButton->GetGameObject(), "Name", {0.0f, 30.0f}, 30).SetText(title);
    // The price hangs on the active face and not on the tap target, unlike the hold price, which
    // belongs to its button.
    button.priceText = AddLabel(active, "Price", {0.0f, -60.0f}, 40);

    GameObject& inactive = AddLook(object, "Inactive", Color::FromBytes(150, 150, 160));
    AddLabel(inactive, "Name", {0.0f, 30.0f}, 30).SetText(title);
    button.inActivePriceText = AddLabel(inactive, "Price", {0.0f, -60.0f}, 40);

    GameObject& locked = AddLook(object, "Locked", Color::FromBytes(90, 90, 100));
    button.lockText = AddLabel(locked, "Level", {0.0f, 0.0f}, 40);

    // Hold is attached to the button object itself and not to one of the faces, so it can be shown
    // whichever of them is active.
    button.onHoldButton = AddTapTarget(object, "Hold", Color::FromBytes(200, 170, 110));
    AddLabel(button.onHoldButton->GetGameObject(), "Name", {0.0f, 30.0f}, 30).SetText(title);
    button.holdPriceText = AddLabel(button.onHoldButton->GetGameObject(), "Price", {0.0f, -60.0f}, 40);
    // Hidden only after its labels have been added through onHoldButton, and it stays hidden until
    // the button is put on hold.
    button.onHoldButton->GetGameObject().SetActive(false);

    // The holders are the whole faces, so switching one takes its labels along.
    button.activeHolder = engine::Ref<GameObject>(&active);
    button.deActiveHolder = engine::Ref<GameObject>(&inactive);
    button.lockHolder = engine::Ref<GameObject>(&locked);
    // Groups the three price labels, one for each face that has a price, so they can be handled
    // together. The lock text is left out because it shows a level. This has to come after the
    // labels are made, since it goes through their Refs.
    button.priceTags = {engine::Ref<GameObject>(&button.priceText->GetGameObject()),
                        engine::Ref<GameObject>(&button.inActivePriceText->GetGameObject()),
                        engine::Ref<GameObject>(&button.holdPriceText->GetGameObject())};
    return button;
}

const engine::TemplateRegistration kPowerUpBar("PowerUpBar", [](GameObject& root) {
    Rect(root, {1000.0f, 220.0f});
    auto& layout = root.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& bar = root.AddComponent<CardManagerTap>();
    // The canvas group is on the bar's root, so one setting on it affects all the buttons
    // together.
    bar.canvasGroup = root.AddComponent<engine::CanvasGroup>();
    // The order here is the order in which the buttons are created under the layout group and
    // stored in helperButtons. The titles double as object names, and some are shorter than the
    // kind, such as "Row" for HORIZONTAL.
    const std::pair<HelperType, const char*> kinds[] = {{HelperType::HAMMER, "Hammer"},
                                                        {HelperType::BOMB, "Bomb"},
                                                        {HelperType::LINE, "Line"},
                                                        {HelperType::HORIZONTAL, "Row"},
                                                        {HelperType::DIAGONAL_LEFT, "Diag L"},
                                                        {HelperType::DIAGONAL_RIGHT, "Diag R"},
                                                        {HelperType::STAR, "Star"},
                                                        {HelperType::PICKER, "Picker"},
                                                        {HelperType::CROSS, "Cross"}};
    // A new power-up needs a row above, and also a preview template, since the previews are found
    // by a name ending in the kind.
    for (const auto& [kind, title] : kinds)
        bar.helperButtons.emplace_back(&AddHelperButton(root, kind, title));
});

} // namespace
} // namespace Zanto::Vantor
