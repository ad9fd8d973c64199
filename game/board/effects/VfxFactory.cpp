/*
 * Creates, hands out and takes back the board's effects, with one queue per effect name. A request
 * first picks up a new scene's settings, then reuses a living effect from the queue or builds one
 * from its template. A built effect is given a callback that leads back to ReturnParticleSystem,
 * which closes the circle when the effect is switched off at home. Awake has to run before the
 * first request, because it makes the queues. The settings are needed only for building, so a
 * queued effect can be handed out without them.
 */
#include "game/board/effects/VfxFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "game/board/effects/FlyingUIParticles.h"
#include "game/board/effects/LevelSceneTuning.h"

#include <algorithm>

namespace Zanto::Vantor {
namespace {

struct EffectEntry {
    const char* name;
    std::string GameplaySettingSO::*templateField;
    const char* fieldName;
};

// Each row ties an effect name to the settings field that holds its template name. Awake makes one
// pool per row, so a new effect needs a row here to be found at all. The fields are member
// pointers, so they are read from whichever settings are current; fieldName serves only the error
// line.
const EffectEntry kEffects[] = {
    {VfxFactory::CommonBlast, &GameplaySettingSO::pieceBlastFx, "pieceBlastFx"},
    {VfxFactory::BigBlast, &GameplaySettingSO::bigBlastFx, "bigBlastFx"},
    {VfxFactory::UIProjectile, &GameplaySettingSO::uiProjectile, "uiProjectile"},
    {VfxFactory::EnergyUIProjectile, &GameplaySettingSO::energyUIProjectile, "energyUIProjectile"},
    {VfxFactory::BlockerProjectile, &GameplaySettingSO::blockerProjectileFx, "blockerProjectileFx"},
    {VfxFactory::ProjectileBlast, &GameplaySettingSO::projectileBlastFx, "projectileBlastFx"},
};

const EffectEntry* FindEffect(std::string_view name) {
    for (const auto& e : kEffects)
        if (name == e.name) return &e;
    return nullptr;
}

bool IsScreenSpaceFlight(std::string_view name) {
    return name == VfxFactory::UIProjectile || name == VfxFactory::EnergyUIProjectile;
}

} // namespace

void VfxFactory::Awake() {
    PersistentSingleton::Awake();
    if (wasDestroyed) {
        // A level scene's own copy of the factory: the living one takes this scene's UI parent, since the
        // parent it had went away with the scene before.
        if (VfxFactory* living = Instance.Get(); living && projectileUI) living->projectileUI = projectileUI;
        return;
    }
    // A repeated Awake keeps the existing pools and the effects waiting in them, and adds no
    // second set of names.
    if (!particlePools.empty()) return;
    for (const auto& e : kEffects)
        particlePools.emplace_back(e.name, Pool{});
}

void VfxFactory::Start() {
    TakeSceneSettings();
}

void VfxFactory::Initialize(std::shared_ptr<const GameplaySettingSO> settings, engine::Transform* uiParent) {
    gamePlaySettings = std::move(settings);
    projectileUI = uiParent;
}

void VfxFactory::TakeSceneSettings() {
    LevelSceneTuning scene = LevelSceneTuning::Current();
    // Nothing changes without a root, with the root already used, or with a root that has no
    // settings. In the last case the root is not remembered, so the next request tries it again.
    // Settings given through Initialize stay until a new root brings its own.
    if (!scene.root || scene.root == m_settingsSource || !scene.settings) return;
    m_settingsSource = scene.root;
    gamePlaySettings = std::move(scene.settings);
}

// The returned pointer stays good because particlePools does not grow once Awake has filled it.
VfxFactory::Pool* VfxFactory::FindPool(std::string_view effectName) {
    for (auto& [name, pool] : particlePools)
        if (name == effectName) return &pool;
    return nullptr;
}

const VfxFactory::Pool* VfxFactory::FindPool(std::string_view effectName) const {
    for (const auto& [name, pool] : particlePools)
        if (name == effectName) return &pool;
    return nullptr;
}

int VfxFactory::PooledCount(std::string_view effectName) const {
    const Pool* pool = FindPool(effectName);
    if (!pool) return -1;
    // Effects destroyed while waiting are still in the queue until a request reaches them, so they
    // are left out of the count here.
    return static_cast<int>(
        std::count_if(pool->begin(), pool->end(), [](const engine::Ref<ParticleScript>& p) {
            return p && !p->GetGameObject().IsDestroying();
        }));
}

std::string VfxFactory::GetParticleTemplate(std::string_view effectName) const {
    const EffectEntry* entry = FindEffect(effectName);
    if (!entry || !gamePlaySettings) return {};
    return (*gamePlaySettings).*(entry->templateField);
}

ParticleScript* VfxFactory::GetParticleSystem(std::string_view effectName, engine::Transform* parent) {
    TakeSceneSettings();
    Pool* pool = FindPool(effectName);
    if (!pool) {
        engine::Log::Error("Particle effect '" + std::string(effectName) + "' not found!");
        return nullptr;
    }
    ParticleScript* effect = nullptr;
    // Dead entries are dropped for good on the way to the first living one. With two dead effects
    // ahead of a living one, two are discarded and the third is handed out; a queue with only dead
    // entries ends up empty and a new effect is made.
    while (!pool->empty() && !effect) {
        ParticleScript* head = pool->front().Get();
        pool->pop_front();
        // Effects that lived under a scene's objects went with that scene.
        if (head && !head->GetGameObject().IsDestroying()) effect = head;
    }
    if (!effect) effect = CreateParticleSystem(effectName, parent);
    if (!effect) return nullptr;
    // A reused effect was switched off when it was returned, so it has to be switched on again
    // before it is handed out.
    effect->GetGameObject().SetActive(true);
    return effect;
}

ParticleScript* VfxFactory::CreateParticleSystem(std::string_view effectName, engine::Transform* parent) {
    const EffectEntry* entry = FindEffect(effectName);
    if (!gamePlaySettings) {
        engine::Log::Error("No tuning asset to make the particle effect '" + std::string(effectName) +
                           "' from.");
        return nullptr;
    }
    const std::string templateName = GetParticleTemplate(effectName);
    // An unknown name has no entry and also yields an empty template name; the message names the
    // settings field only when there is an entry.
    if (!entry || templateName.empty()) {
        engine::Log::Error("No particle template for '" + std::string(effectName) + "'" +
                           (entry ? std::string(": the tuning asset's ") + entry->fieldName + " is not set"
                                  : std::string()) +
                           ".");
        return nullptr;
    }
    engine::Transform* home = parent ? parent : &GetTransform();
    engine::GameObject* object = engine::Instantiate(templateName, home);
    if (!object) return nullptr; // the engine has logged the unknown template
    auto* effect = object->GetComponent<ParticleScript>();
    if (!effect) {
        engine::Log::Error("The particle template '" + templateName + "' has no ParticleScript.");
        engine::DestroyImmediate(*object);
        return nullptr;
    }
    // No stop here: a new effect starts at the next step, as a reused one does when it is switched on
    // again, so it plays at the place and in the colour its caller gives it in this frame.

    if (IsScreenSpaceFlight(effectName) && projectileUI) {
        object->GetTransform().SetParent(projectileUI.Get(), false);
        // Their home is the UI parent they fly under, so they come back to the pool after each flight.
        home = projectileUI.Get();
    }
    // The callback can outlive both the factory and this call. It therefore holds a checked
    // reference instead of a plain pointer, and its own copy of the name, since a string_view does
    // not keep its text alive.
    engine::Ref<VfxFactory> factory(this);
    const std::string name(effectName);
    effect->OnInitialized(
        [factory, name](ParticleScript& particle) {
            if (factory) factory->ReturnParticleSystem(particle, name);
        },
        home);

    // Effects without a flight component skip this. Any flight first gets the shared stay time,
    // and the three named ones then get their own move time, ease and delay.
    if (auto* flight = object->GetComponent<FlyingUIParticles>()) {
        const GameplaySettingSO& s = *gamePlaySettings;
        flight->arrivalStayTime = s.UI_ProjectileDestroyDelay;
        if (effectName == UIProjectile)
            flight->SetSetup(s.UI_ProjectileMoveTime, s.UI_ProjectileMoveEase, s.UI_ProjectileDestroyDelay);
        else if (effectName == EnergyUIProjectile)
            // The energy flights share the goal flights' ease: the tuning has no ease of their own.
            flight->SetSetup(s.EnergyUI_ProjectileMoveTime, s.UI_ProjectileMoveEase,
                             s.EnergyUI_ProjectileDestroyDelay);
        else if (effectName == BlockerProjectile)
            flight->SetSetup(s.blockerProjectileMoveTime, s.blockerProjectileMoveEase,
                             s.blockerProjectileDestroyDelay);
    }
    return effect;
}

void VfxFactory::ReturnParticleSystem(ParticleScript& particle, std::string_view effectName) {
    engine::GameObject& object = particle.GetGameObject();
    // Switching the effect off can run its return callback, which enters this method again for the
    // same effect. The inner call finds it inactive and queues it, and the search below then keeps
    // the outer call from queuing it twice, which would hand one effect to two callers.
    if (object.ActiveSelf()) object.SetActive(false);
    Pool* pool = FindPool(effectName);
    if (!pool) {
        engine::Log::Warning("Pool for '" + std::string(effectName) + "' not found! Destroying instead.");
        engine::Destroy(object);
        return;
    }
    const bool queued = std::any_of(pool->begin(), pool->end(),
                                    [&](const engine::Ref<ParticleScript>& p) { return p == &particle; });
    // Returned effects join at the back and requests take from the front, so the one that has
    // waited longest is reused first.
    if (!queued) pool->emplace_back(&particle);
}

} // namespace Zanto::Vantor
