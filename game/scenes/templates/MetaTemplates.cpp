// Object templates of the meta screens: the dressed pet, its outfit parts, the reward windows and the
// confetti of a finished pet.

#include "game/scenes/MetaTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/windows/WindowTemplateRegistry.h"
#include "game/meta/petdisplay/PelkoAnimationEvents.h"
#include "game/meta/petdisplay/PelkoAnimationStrings.h"
#include "game/meta/petdisplay/PelkoController.h"
#include "game/meta/reward/DogCompleteWindow.h"
#include "game/meta/reward/RewardUnlockedWindow.h"
#include "game/scenes/MetaUi.h"

#include "engine/storage/Assets.h"

namespace Zanto {
namespace {

using Pelko::ItemType;
using Pelko::PelkoController;

// The pet's body moves as one: it breathes, blinks now and then and mutters a little; the love animation
// hops and wiggles with a big open smile and happy closed eyes. The face changes are the clips' events.
std::shared_ptr<const engine::AnimatorController> PetAnimation(const std::string& loveTrigger) {
    using Events = Pelko::PelkoAnimationEvents;
    // The height swells by 2.5 percent at two seconds and is back at 1.0 at four, the value it
    // began with, so a repeat shows no jump.
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 4.0f, true);
    idle->AddTrack("", engine::AnimProperty::LocalScaleY, {{0.0f, 1.0f}, {2.0f, 1.025f}, {4.0f, 1.0f}});
    // These single-key tracks hold position and rotation at zero. Love moves both properties, so
    // Idle states their rest values too and brings the body back upright at its base.
    idle->AddTrack("", engine::AnimProperty::LocalPositionY, {{0.0f, 0.0f}});
    idle->AddTrack("", engine::AnimProperty::LocalEulerZ, {{0.0f, 0.0f}});
    // The blink lasts 0.15 seconds, and the mutter that follows steps through three mouth shapes
    // 0.15 seconds apart, ending on the default one.
    idle->AddEvent<Events>(2.6f, "CloseEyes", &Events::CloseEyes);
    idle->AddEvent<Events>(2.75f, "OpenEyes", &Events::OpenEyes);
    idle->AddEvent<Events>(3.3f, "OpenMouthSmall", &Events::OpenMouthSmall);
    idle->AddEvent<Events>(3.45f, "CloseMouth", &Events::CloseMouth);
    idle->AddEvent<Events>(3.6f, "DefaultMouth", &Events::DefaultMouth);
    auto love = std::make_shared<engine::AnimationClip>("Love", 1.6f);
    // Two hops, the second lower, land at 0.4 and 0.8 seconds. The wiggle starts at 0.8, when the
    // body is down again, and settles at 1.4, before the 1.6 second clip ends.
    love->AddTrack("", engine::AnimProperty::LocalPositionY,
                   {{0.0f, 0.0f}, {0.2f, 70.0f}, {0.4f, 0.0f}, {0.6f, 45.0f}, {0.8f, 0.0f}});
    love->AddTrack("", engine::AnimProperty::LocalEulerZ,
                   {{0.8f, 0.0f}, {0.95f, 8.0f}, {1.1f, -8.0f}, {1.25f, 5.0f}, {1.4f, 0.0f}});
    // The squash to 0.92 falls at 0.4 seconds, the moment the first hop lands.
    love->AddTrack("", engine::AnimProperty::LocalScaleY, {{0.0f, 1.0f}, {0.4f, 0.92f}, {0.5f, 1.0f}});
    // Each face change is undone inside the clip: the eyes reopen at 1.3 and the mouth returns to
    // default at 1.45. Shortening the clip below those times would leave the face in its love pose
    // until Idle's own events change it.
    love->AddEvent<Events>(0.0f, "OpenMouthBig", &Events::OpenMouthBig);
    love->AddEvent<Events>(0.05f, "CloseEyes", &Events::CloseEyes);
    love->AddEvent<Events>(1.3f, "OpenEyes", &Events::OpenEyes);
    love->AddEvent<Events>(1.45f, "DefaultMouth", &Events::DefaultMouth);
    auto c = std::make_shared<engine::AnimatorController>();
    // The parameter and the condition below must use the same string, which the caller supplies
    // from the pet's animation settings.
    c->AddParameter(loveTrigger, engine::AnimatorParameterType::Trigger);
    c->AddState("Idle", idle);
    c->AddState("Love", love);
    c->AddAnyStateTransition("Love").When(loveTrigger);
    // No condition is attached, so Love returns to Idle by itself once the exit time is reached.
    c->AddTransition("Love", "Idle").AfterExitTime(1.0f);
    return c;
}

// A round, friendly pet drawn with flat shapes: the face is the fur slot, the eyes and the mouth their own
// slots; its ears and nose follow its data; outfit parts sit on anchors above, below and beside the face.
const engine::TemplateRegistration kPetModel(MetaTemplates::kPetModel, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({520, 520});
    auto& pet = root.AddComponent<PelkoController>();
    pet.materialsSettings = engine::Assets::Load<Pelko::PelkoMaterialsSettings>(MetaTemplates::kPetMaterials);
    // Must be assigned before the animator is set up below, because the love trigger's name is
    // read through it.
    pet.animationStringsSettings =
        engine::Assets::Load<Pelko::PelkoAnimationStrings>(MetaTemplates::kPetAnimationStrings);
    // A child of the root and not of Body, so it stays still while the animation moves the pet.
    pet.backgroundRenderer = MetaUi::Circle(root.GetTransform(), "Background", {0, 0}, 520, MetaUi::kTrack);
    auto& body = MetaUi::Stretched(root.GetTransform(), "Body");
    engine::Transform& t = body.GetTransform();
    pet.earRenderers[0] = MetaUi::Circle(t, "EarLeft", {-150, 150}, 150, MetaUi::kInk);
    pet.earRenderers[1] = MetaUi::Circle(t, "EarRight", {150, 150}, 150, MetaUi::kInk);
    pet.petSkinRenderer[PelkoController::kFurSlot].push_back(
        MetaUi::Circle(t, "Face", {0, -10}, 380, engine::Color::White()));
    // The eye positions are relative to this node: the left eye at -65, 0 ends up at -65, 30 in
    // Body. Both eyes go into one slot, so that slot holds two renderers where fur and mouth hold
    // one.
    auto& eyes = MetaUi::Node(t, "Eyes", {0, 30}, {200, 60});
    auto& eyeLeft = MetaUi::Circle(eyes.GetTransform(), "EyeLeft", {-65, 0}, 56, engine::Color::Black());
    auto& eyeRight = MetaUi::Circle(eyes.GetTransform(), "EyeRight", {65, 0}, 56, engine::Color::Black());
    pet.petSkinRenderer[PelkoController::kEyesSlot] = {eyeLeft, eyeRight};
    pet.noseRenderer = MetaUi::Circle(t, "Nose", {0, -40}, 44, MetaUi::kInk);
    pet.petSkinRenderer[PelkoController::kMouthSlot].push_back(
        MetaUi::Panel(t, "Mouth", {0, -100}, {110, 46}, engine::Color::Black()));
    auto& shirt = MetaUi::Node(t, "Shirt", {0, -230}, {300, 90});
    pet.shirtRoot = shirt;
    // Index 0 is the shirt's body and index 1 its trim. The trim covers y 18 to 42, inside the
    // body's upper edge at 45.
    pet.shirtRenderer[0] =
        MetaUi::Panel(shirt.GetTransform(), "ShirtBody", {0, 0}, {300, 90}, MetaUi::kSecondary);
    pet.shirtRenderer[1] =
        MetaUi::Panel(shirt.GetTransform(), "ShirtTrim", {0, 30}, {300, 24}, MetaUi::kGold);
    // The pet starts without a shirt; shirtRoot is the handle for showing both pieces together.
    shirt.SetActive(false);
    // Positions are in Body's space, and the anchors are Body's children, so whatever is attached
    // to them hops and wiggles with the pet. An item type left out of this table gets no entry in
    // AllOutfitSettings here.
    const std::pair<ItemType, glm::vec2> anchors[] = {
        {ItemType::Hat, {0, 230}},         {ItemType::Collar, {0, -190}},  {ItemType::Waist, {0, -250}},
        {ItemType::Glasses, {0, 30}},      {ItemType::Ball, {-230, -200}}, {ItemType::Soap, {230, -200}},
        {ItemType::HandObject, {230, -60}}};
    for (const auto& [type, at] : anchors) {
        Pelko::PetOutfitSetting anchor;
        anchor.TargetType = type;
        anchor.OutfitParent =
            MetaUi::Node(t, "Anchor" + Pelko::ItemTypeName(type), at, {10, 10}).GetTransform();
        pet.AllOutfitSettings.push_back(anchor);
    }
    // The animator sits on Body because the clips' tracks have an empty path and so move the
    // animator's own object. The events component goes on the same object and reaches the face
    // through TargetController.
    auto& animator = body.AddComponent<engine::Animator>();
    animator.SetController(PetAnimation(pet.animationStringsSettings->LoveTriggerString));
    pet.anim = animator;
    body.AddComponent<Pelko::PelkoAnimationEvents>().TargetController = pet;
});

// Outfit parts: one glyph each, coloured.
void RegisterPart(const char* name, const char* icon, engine::Color color, float size) {
    // The lambda outlives this call, so it captures by value. For icon that copies only the
    // pointer, so the characters must stay alive as long as the template; string literals do, a
    // temporary string's buffer would not.
    engine::Templates::Register(name, [icon, color, size](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({size, size});
        MetaUi::Icon(root.GetTransform(), "Look", icon, {0, 0}, size, color);
    });
}
// Registration happens as a side effect of initialising this constant. Its value is never read,
// hence the attribute.
[[maybe_unused]] const bool kParts = [] {
    RegisterPart("PetPartyHat", "star", MetaUi::kGold, 150);
    RegisterPart("PetCrown", "trophy", MetaUi::kGold, 140);
    RegisterPart("PetCollar", "circle", MetaUi::kPrimary, 70);
    RegisterPart("PetBell", "bell", MetaUi::kGold, 80);
    RegisterPart("PetGlasses", "eye", engine::Color{0.2f, 0.2f, 0.2f, 0.85f}, 90);
    RegisterPart("PetBall", "circle", MetaUi::kSecondary, 110);
    RegisterPart("PetBone", "gift", MetaUi::kPrimary, 100);
    RegisterPart("PetSoap", "tint", MetaUi::kSecondary, 100);
    RegisterPart("PetBelt", "minus", MetaUi::kInk, 120);
    return true;
}();

// Fills the root with the backdrop and returns the card, on which callers place their content in
// card coordinates. The ribbon spans y 335 to 465 while the card ends at 450, so it stands 15
// above the top edge.
engine::GameObject& WindowCard(engine::GameObject& root, const std::string& title, engine::Color accent) {
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto& shade = MetaUi::Stretched(root.GetTransform(), "Shade").AddComponent<engine::Image>();
    shade.SetColor(MetaUi::kShade);
    shade.SetRaycastTarget(true); // nothing below the window takes a tap while it is open
    engine::Image& card = MetaUi::Panel(root.GetTransform(), "Card", {0, 0}, {860, 900}, MetaUi::kCard);
    engine::Image& ribbon = MetaUi::Panel(card.GetTransform(), "Ribbon", {0, 400}, {640, 130}, accent);
    MetaUi::Text(ribbon.GetTransform(), "Title", title, {0, 0}, {600, 120}, 60, engine::Color::White(), true);
    return card.GetGameObject();
}

const WindowTemplateRegistration<Pelko::RewardUnlockedWindow>
    kRewardUnlocked(Pelko::RewardUnlockedWindow::kTemplate, [](engine::GameObject& root) {
        auto& window = root.AddComponent<Pelko::RewardUnlockedWindow>();
        engine::Transform& card = WindowCard(root, "New item!", MetaUi::kPrimary).GetTransform();
        MetaUi::Circle(card, "Glow", {0, 90}, 360, engine::Color{1.0f, 0.93f, 0.80f, 1.0f});
        // The window keeps references to the icon, type icon and name label, while the glow and
        // badge backing are plain decoration. The gift and paw glyphs are just the starting look.
        window.RewardIcon = MetaUi::Icon(card, "RewardIcon", "gift", {0, 90}, 220, MetaUi::kPrimary);
        // The badge's centre is 140 right of and 140 below the reward icon's, so it sits at the
        // icon's lower right.
        engine::Image& typeBack = MetaUi::Circle(card, "TypeBack", {140, -50}, 110, MetaUi::kSecondary);
        window.RewardTypeIcon = MetaUi::Icon(typeBack.GetTransform(), "RewardTypeIcon", "paw", {0, 0}, 60,
                                             engine::Color::White());
        window.RewardName =
            MetaUi::Text(card, "RewardName", "", {0, -170}, {760, 100}, 64, MetaUi::kInk, true);
        engine::Button& ok = MetaUi::PillButton(card, "CollectButton", "Collect", "check", {0, -330},
                                                {480, 140}, MetaUi::kMint);
        engine::Ref<Pelko::RewardUnlockedWindow> self(window);
        // Collect goes through CheckFinishAndClose, not a plain Close, so the window's own finish
        // step is part of leaving it.
        ok.OnClick().AddListener([self] {
            if (auto* w = self.Get()) w->CheckFinishAndClose();
        });
    });

const WindowTemplateRegistration<Pelko::DogCompleteWindow>
    kDogComplete(Pelko::DogCompleteWindow::kTemplate, [](engine::GameObject& root) {
        auto& window = root.AddComponent<Pelko::DogCompleteWindow>();
        engine::Transform& card = WindowCard(root, "All dressed up!", MetaUi::kMint).GetTransform();
        MetaUi::Icon(card, "Heart", "heart", {0, 110}, 240, MetaUi::kPrimary);
        MetaUi::Text(card, "Message", "Your pet is ready to show off.", {0, -110}, {760, 90}, 46,
                     MetaUi::kInk);
        engine::Button& home =
            MetaUi::PillButton(card, "HomeButton", "Home", "home", {0, -300}, {480, 140}, MetaUi::kPrimary);
        engine::Ref<Pelko::DogCompleteWindow> self(window);
        // Close runs first, and only if the window still exists. The scene load is outside that
        // check, so Home is loaded either way.
        home.OnClick().AddListener([self] {
            if (auto* w = self.Get()) w->Close();
            MetaTemplates::LoadScene("Scenes/Home");
        });
    });

const engine::TemplateRegistration kConfetti(MetaTemplates::kConfetti, [](engine::GameObject& root) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    // One burst with default settings, added before Play so that it is in place when playback
    // starts.
    particles.bursts.push_back({});
    particles.Play();
});

} // namespace
} // namespace Zanto
