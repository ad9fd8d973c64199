// The power-up bar ("PowerUpBar": nine buttons, one per kind the root can arm, for the in-level screen's
// "PowerUpBarHolder") and the power-up preview models the tuning asset names in its power-up table
// (PowerUpPreview + kind): small procedural figures that jump from the selected button onto the target. Each
// carries a PowerUpPreviewObject; none has an animator, so the "Action" trigger is simply not played.

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprites.h"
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
#include <string>
#include <vector>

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
//
// Each button shows its kind as a picture, its price as energy (the bolt and the number) and, while
// locked, a lock with the level that opens it. The line kinds share one picture, the double arrow, turned
// along each direction they clear: the star clears all three directions of the board, the cross both
// diagonals.

constexpr glm::vec2 kButtonSize{200.0f, 200.0f};
constexpr Color kInactiveFace{0.42f, 0.44f, 0.52f, 1.0f};
constexpr Color kLockedFace{0.20f, 0.22f, 0.34f, 1.0f};
constexpr Color kPriceBack{0.06f, 0.07f, 0.14f, 0.55f};
constexpr Color kEnergyBolt{1.0f, 0.82f, 0.22f, 1.0f};
constexpr Color kMutedText{0.78f, 0.80f, 0.88f, 1.0f};

struct KindLook {
    HelperType kind;
    const char* title;              // the button object's name
    Color colour;                   // the face of the active look
    const char* glyph;              // an icon-font glyph, or none for the turned arrows
    std::vector<float> arrowAngles; // degrees from the horizontal of each double arrow
};

const std::vector<KindLook>& KindLooks() {
    static const std::vector<KindLook> looks = {
        {HelperType::HAMMER, "Hammer", Color::FromBytes(200, 112, 56), "gavel", {}},
        {HelperType::BOMB, "Bomb", Color::FromBytes(226, 74, 74), "bomb", {}},
        {HelperType::LINE, "Line", Color::FromBytes(52, 140, 236), nullptr, {90.0f}},
        {HelperType::HORIZONTAL, "Row", Color::FromBytes(56, 170, 100), nullptr, {0.0f}},
        {HelperType::DIAGONAL_LEFT, "Diag L", Color::FromBytes(28, 160, 170), nullptr, {-60.0f}},
        {HelperType::DIAGONAL_RIGHT, "Diag R", Color::FromBytes(150, 96, 224), nullptr, {60.0f}},
        {HelperType::STAR, "Star", Color::FromBytes(222, 156, 24), nullptr, {0.0f, 60.0f, -60.0f}},
        {HelperType::PICKER, "Picker", Color::FromBytes(222, 78, 160), "eyedropper", {}},
        {HelperType::CROSS, "Cross", Color::FromBytes(88, 96, 220), nullptr, {60.0f, -60.0f}},
    };
    return looks;
}

Color Mix(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

engine::RectTransform& Rect(GameObject& object, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f)) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    if (position != glm::vec2(0.0f)) rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& Glyph(GameObject& parent, const char* name, const char* glyph, glm::vec2 position, float size,
                     Color colour) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    Rect(object, {size, size}, position);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get(std::string("icon/") + glyph));
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    return image;
}

engine::Label& AddLabel(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                        int fontSize, Color colour) {
    GameObject& text = GameObject::Create(name, &parent.GetTransform());
    Rect(text, size, position);
    auto& label = text.AddComponent<engine::Label>();
    label.SetFontSize(fontSize);
    label.SetBold(true);
    label.SetColor(colour);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

// The kind's picture, centred in the upper part of a face.
void AddKindPicture(GameObject& face, const KindLook& look, Color colour) {
    GameObject& picture = GameObject::Create("Icon", &face.GetTransform());
    Rect(picture, {120.0f, 120.0f}, {0.0f, 24.0f});
    if (look.glyph) {
        Glyph(picture, "Glyph", look.glyph, {0.0f, 0.0f}, 96.0f, colour);
        return;
    }
    for (float angle : look.arrowAngles) {
        engine::Image& arrow = Glyph(picture, "Arrow", "arrows-h", {0.0f, 0.0f}, 104.0f, colour);
        arrow.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
}

// The price as energy: a dark pill with the bolt and the number, at the bottom of a face. Returns the
// number's label.
engine::Label& AddPrice(GameObject& face, Color bolt, Color text) {
    GameObject& tag = GameObject::Create("PriceTag", &face.GetTransform());
    Rect(tag, {124.0f, 56.0f}, {0.0f, -64.0f});
    auto& back = tag.AddComponent<engine::Image>();
    back.SetSprite(engine::Sprites::Get("Bar"));
    back.SetType(engine::ImageType::Sliced);
    back.SetColor(kPriceBack);
    back.SetRaycastTarget(false);
    Glyph(tag, "Bolt", "bolt", {-30.0f, 0.0f}, 40.0f, bolt);
    return AddLabel(tag, "Price", {18.0f, 0.0f}, {64.0f, 56.0f}, 42, text);
}

engine::Image& AddFaceImage(GameObject& face, Color colour) {
    auto& image = face.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get("RoundedRect"));
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(colour);
    return image;
}

// One look of a button, filling it.
GameObject& AddLook(GameObject& button, const char* name) {
    GameObject& look = GameObject::Create(name, &button.GetTransform());
    Rect(look, kButtonSize);
    return look;
}

engine::Button& AddTapTarget(GameObject& parent, const char* name, Color colour) {
    GameObject& target = GameObject::Create(name, &parent.GetTransform());
    Rect(target, kButtonSize);
    auto& image = AddFaceImage(target, colour);
    auto& button = target.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

HelperButton& AddHelperButton(GameObject& bar, const KindLook& look) {
    GameObject& object = GameObject::Create(look.title, &bar.GetTransform());
    Rect(object, kButtonSize);
    auto& button = object.AddComponent<HelperButton>();
    button.helperType = look.kind;

    GameObject& active = AddLook(object, "Active");
    button.activeButton = AddTapTarget(active, "Tap", look.colour);
    AddKindPicture(button.activeButton->GetGameObject(), look, Color::White());
    button.priceText = AddPrice(button.activeButton->GetGameObject(), kEnergyBolt, Color::White());

    // Not enough energy: the same face in grey.
    GameObject& inactive = AddLook(object, "Inactive");
    AddFaceImage(inactive, kInactiveFace).SetRaycastTarget(false);
    AddKindPicture(inactive, look, kMutedText);
    button.inActivePriceText = AddPrice(inactive, kMutedText, kMutedText);

    GameObject& locked = AddLook(object, "Locked");
    AddFaceImage(locked, kLockedFace).SetRaycastTarget(false);
    Glyph(locked, "Lock", "lock", {0.0f, 26.0f}, 84.0f, kMutedText);
    button.lockText = AddLabel(locked, "Level", {0.0f, -58.0f}, {190.0f, 56.0f}, 40, kMutedText);

    // Another button is selected: this one is dimmed, and a tap picks it instead.
    button.onHoldButton = AddTapTarget(object, "Hold", Mix(look.colour, kLockedFace, 0.55f));
    AddKindPicture(button.onHoldButton->GetGameObject(), look, Color(1.0f, 1.0f, 1.0f, 0.7f));
    button.holdPriceText = AddPrice(button.onHoldButton->GetGameObject(), kEnergyBolt, Color::White());
    button.onHoldButton->GetGameObject().SetActive(false);

    button.activeHolder = engine::Ref<GameObject>(&active);
    button.deActiveHolder = engine::Ref<GameObject>(&inactive);
    button.lockHolder = engine::Ref<GameObject>(&locked);
    // The whole badge goes when energy is infinite, bolt and all.
    for (const auto& price : {button.priceText, button.inActivePriceText, button.holdPriceText})
        button.priceTags.emplace_back(&price->GetTransform().Parent()->GetGameObject());
    return button;
}

const engine::TemplateRegistration kPowerUpBar("PowerUpBar", [](GameObject& root) {
    Rect(root, {1000.0f, 220.0f});
    auto& layout = root.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& bar = root.AddComponent<CardManagerTap>();
    bar.canvasGroup = root.AddComponent<engine::CanvasGroup>();
    for (const KindLook& look : KindLooks())
        bar.helperButtons.emplace_back(&AddHelperButton(root, look));
});

} // namespace
} // namespace Zanto::Vantor
