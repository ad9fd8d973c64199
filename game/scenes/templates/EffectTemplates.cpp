// The board's effect templates: the pooled blasts and flights the tuning asset names (FxCommonBlast,
// FxBigBlast, FxUIProjectile, FxEnergyUIProjectile, FxBlockerProjectile, FxProjectileBlast) and the five
// blast popups (FxFeedbackNormalBlast, FxFeedbackCascade, FxFeedbackCombo, FxFeedbackBigStack,
// FxFeedbackBomb).
//
// World effects are sized for tiles of about one unit. The two UI flights fly under a screen-space canvas
// and are sized in reference pixels of the 1080x1920 layout. Blasts switch themselves off once their last
// spark is gone, which sends them back to their pool; flights are switched off by their own timers.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/effects/FlyingUIParticles.h"
#include "game/board/effects/ParticleScript.h"
#include "game/board/effects/ParticleText.h"

#include <memory>
#include <string>

namespace Zanto::Vantor {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;

// A child object carrying one more particle system of an effect.
ParticleSystem& Layer(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent.GetTransform()).AddComponent<ParticleSystem>();
}

// One burst that plays once: sparks thrown out from the centre.
void Burst(ParticleSystem& ps, int count, float speed, float size, float lifetime, float gravity) {
    ps.loop = false;
    ps.duration = 0.1f;
    ps.bursts = {{0.0f, count}};
    ps.startSpeed = speed;
    ps.startSize = size;
    ps.startLifetime = lifetime;
    ps.gravity = gravity;
    ps.endSizeFactor = 0.25f;
}

// The light at the heart of a blast: one big soft disc that swells and fades at once.
void Flash(ParticleSystem& ps, float size, float lifetime) {
    Burst(ps, 1, 0.0f, size, lifetime, 0.0f);
    ps.shapeRadius = 0.0f;
    ps.endSizeFactor = 1.8f;
}

// A blast in the colour of the blasted tiles: a white-hot flash, a ring of tinted sparks thrown up and out,
// and a slower cloud of tinted dust.
void BuildBlast(GameObject& root, float power) {
    auto& sparks = root.AddComponent<ParticleSystem>();
    Burst(sparks, static_cast<int>(22 * power), 3.2f * power, 0.16f, 0.55f, 6.0f);
    sparks.shapeRadius = 0.25f;
    sparks.stopAction = engine::ParticleStopAction::Disable;

    auto& flash = Layer(root, "Flash");
    Flash(flash, 0.55f * power, 0.16f);
    flash.SetStartColor(Color(1.0f, 1.0f, 0.92f, 0.85f));

    auto& glow = Layer(root, "Glow");
    Flash(glow, 0.8f * power, 0.28f);
    glow.SetStartColor(Color(1.0f, 1.0f, 1.0f, 0.35f));

    auto& dust = Layer(root, "Dust");
    Burst(dust, static_cast<int>(10 * power), 1.1f * power, 0.16f, 0.7f, -0.6f);
    dust.shapeRadius = 0.3f;
    dust.endSizeFactor = 0.6f;
    dust.SetStartColor(Color(1.0f, 1.0f, 1.0f, 0.7f));

    auto& script = root.AddComponent<ParticleScript>();
    script.particleList = {&sparks};
    // Drawn with the tile's material over their own see-through white: tinted, and still soft.
    script.particleWithMaterialList = {&glow, &dust};
}

// The head of a flight: a glowing disc that moves with the effect, and a trail of sparks it leaves behind.
ParticleSystem& BuildFlightLooks(GameObject& root, float size, const Color& core, const Color& trailColour) {
    auto& head = root.AddComponent<ParticleSystem>();
    head.simulationSpace = engine::ParticleSimulationSpace::Local;
    head.loop = true;
    head.duration = 0.5f;
    head.rateOverTime = 40.0f;
    head.bursts = {{0.0f, 3}};
    head.startSpeed = 0.0f;
    head.shapeRadius = 0.0f;
    head.startSize = size;
    head.startLifetime = 0.18f;
    head.endSizeFactor = 0.55f;
    head.SetStartColor(core);

    auto& trail = Layer(root, "Trail");
    trail.loop = true;
    trail.duration = 0.5f;
    trail.rateOverTime = 70.0f;
    trail.startSpeed = size * 0.4f;
    trail.shapeRadius = size * 0.15f;
    trail.startSize = size * 0.45f;
    trail.startLifetime = 0.32f;
    trail.endSizeFactor = 0.1f;
    trail.SetStartColor(trailColour);
    return head;
}

// A flight over the UI, carrying an icon (the goal's, or the energy bolt).
void BuildUiFlight(GameObject& root, float size, const Color& core, const Color& trail,
                   const char* iconSprite) {
    GameObject& iconObject = GameObject::Create("Icon", &root.GetTransform());
    iconObject.AddComponent<engine::RectTransform>().SetSizeDelta({size * 0.75f, size * 0.75f});
    auto& icon = iconObject.AddComponent<engine::Image>();
    icon.SetSprite(engine::Sprites::Get(iconSprite));
    icon.SetRaycastTarget(false);

    auto& head = BuildFlightLooks(root, size, core, trail);
    // The flight lands before the effect is handed back to its pool: it goes first.
    auto& flight = root.AddComponent<FlyingUIParticles>();
    flight.icon = &icon;
    auto& script = root.AddComponent<ParticleScript>();
    script.particleList = {&head};
}

const engine::TemplateRegistration kCommonBlast("FxCommonBlast",
                                                [](GameObject& root) { BuildBlast(root, 1.0f); });

const engine::TemplateRegistration kBigBlast("FxBigBlast", [](GameObject& root) {
    BuildBlast(root, 1.7f);
    // A ring of bright embers that rises slowly over the big blast.
    auto& embers = Layer(root, "Embers");
    Burst(embers, 16, 0.8f, 0.12f, 1.1f, -1.5f);
    embers.shapeRadius = 0.7f;
    embers.SetStartColor(Color(1.0f, 0.95f, 0.6f, 1.0f));
});

const engine::TemplateRegistration kUiProjectile("FxUIProjectile", [](GameObject& root) {
    BuildUiFlight(root, 84.0f, Color(1.0f, 0.98f, 0.85f, 0.95f), Color(1.0f, 0.85f, 0.45f, 0.8f), "Circle");
});

const engine::TemplateRegistration kEnergyUiProjectile("FxEnergyUIProjectile", [](GameObject& root) {
    BuildUiFlight(root, 72.0f, Color(0.75f, 1.0f, 1.0f, 0.95f), Color(0.3f, 0.85f, 1.0f, 0.85f), "icon/bolt");
    root.GetComponentInChildren<engine::Image>()->SetColor(Color(1.0f, 0.92f, 0.25f, 1.0f));
});

const engine::TemplateRegistration kBlockerProjectile("FxBlockerProjectile", [](GameObject& root) {
    auto& head =
        BuildFlightLooks(root, 0.4f, Color(1.0f, 1.0f, 0.95f, 0.95f), Color(0.85f, 0.8f, 0.7f, 0.8f));
    root.AddComponent<FlyingUIParticles>();
    auto& script = root.AddComponent<ParticleScript>();
    script.particleList = {&head};
});

const engine::TemplateRegistration kProjectileBlast("FxProjectileBlast", [](GameObject& root) {
    auto& chips = root.AddComponent<ParticleSystem>();
    Burst(chips, 14, 2.4f, 0.12f, 0.4f, 7.0f);
    chips.shapeRadius = 0.15f;
    chips.stopAction = engine::ParticleStopAction::Disable;
    chips.SetStartColor(Color(0.86f, 0.83f, 0.78f, 1.0f));
    auto& puff = Layer(root, "Puff");
    Flash(puff, 0.7f, 0.22f);
    puff.SetStartColor(Color(1.0f, 1.0f, 1.0f, 0.7f));
    root.AddComponent<ParticleScript>().particleList = {&chips};
});

// The popups: a word and the energy earned, popping up over the blasted cell, rising and fading out within
// the manager's display time.
std::shared_ptr<const engine::AnimatorController> PopupAnimation() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Pop", 1.6f);
        clip->AddTrack("Content", engine::AnimProperty::LocalScale,
                       {{0.0f, 0.2f}, {0.14f, 1.25f}, {0.26f, 0.95f}, {0.36f, 1.0f}});
        clip->AddTrack("Content", engine::AnimProperty::LocalPositionY, {{0.0f, 0.0f}, {1.6f, 90.0f}});
        clip->AddTrack("Content", engine::AnimProperty::CanvasGroupAlpha,
                       {{0.0f, 0.0f}, {0.08f, 1.0f}, {1.15f, 1.0f}, {1.55f, 0.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Pop", clip);
        return c;
    }();
    return controller;
}

engine::Label& PopupLabel(GameObject& parent, const char* name, float size, const Color& colour, float y) {
    GameObject& o = GameObject::Create(name, &parent.GetTransform());
    auto& rt = o.AddComponent<engine::RectTransform>();
    auto& label = o.AddComponent<engine::Label>();
    label.SetBold(true);
    label.SetFontSize(size);
    label.SetColor(colour);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetWrapping(false);
    label.SetRaycastTarget(false);
    rt.SetSizeDelta({480.0f, size * 1.4f});
    rt.SetAnchoredPosition({0.0f, y});
    return label;
}

// `word` is the popup's title; empty for the plain "+N" of a normal blast.
void BuildPopup(GameObject& root, const std::string& word, const Color& colour, float wordSize) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({480.0f, 240.0f});
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(5);
    // About 140 canvas units to a world unit: the title is about a tile across.
    root.GetTransform().SetLocalScale({0.007f, 0.007f, 0.007f});

    GameObject& content = GameObject::Create("Content", &root.GetTransform());
    content.AddComponent<engine::RectTransform>().SetSizeDelta({480.0f, 240.0f});
    content.AddComponent<engine::CanvasGroup>();
    const Color outline(0.18f, 0.1f, 0.3f, 0.55f);
    float amountY = 0.0f;
    if (!word.empty()) {
        // A soft dark copy behind the title keeps it readable over bright tiles.
        PopupLabel(content, "Shadow", wordSize, outline, 32.0f).SetText(word);
        content.GetTransform().Find("Shadow")->SetLocalPosition({4.0f, 32.0f, 0.0f});
        PopupLabel(content, "Title", wordSize, colour, 36.0f).SetText(word);
        amountY = -44.0f;
    }
    auto& amount =
        PopupLabel(content, "Amount", word.empty() ? 64.0f : 52.0f, Color(1.0f, 1.0f, 1.0f, 1.0f), amountY);
    root.AddComponent<ParticleText>().particleText = &amount;
    root.AddComponent<engine::Animator>().SetController(PopupAnimation());
}

const engine::TemplateRegistration kNormalPopup("FxFeedbackNormalBlast", [](GameObject& root) {
    BuildPopup(root, "", Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f);
});
const engine::TemplateRegistration kCascadePopup("FxFeedbackCascade", [](GameObject& root) {
    BuildPopup(root, "Cascade", Color(0.45f, 0.9f, 1.0f, 1.0f), 72.0f);
});
const engine::TemplateRegistration kComboPopup("FxFeedbackCombo", [](GameObject& root) {
    BuildPopup(root, "Combo", Color(1.0f, 0.55f, 0.85f, 1.0f), 76.0f);
});
const engine::TemplateRegistration kBigStackPopup("FxFeedbackBigStack", [](GameObject& root) {
    BuildPopup(root, "Amazing", Color(1.0f, 0.85f, 0.2f, 1.0f), 88.0f);
});
const engine::TemplateRegistration kBombPopup("FxFeedbackBomb", [](GameObject& root) {
    BuildPopup(root, "Bomb", Color(1.0f, 0.5f, 0.3f, 1.0f), 76.0f);
});

} // namespace
} // namespace Zanto::Vantor
