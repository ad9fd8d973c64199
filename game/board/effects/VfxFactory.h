#pragma once
// The board's particle effects, pooled by name. Effects are created from the object templates the tuning
// asset names and handed out active; each goes back into its pool when it is switched off at home. The
// flying ones get their flight timing here.
//
//   ParticleScript* fx = VfxFactory::Instance->GetParticleSystem(VfxFactory::BigBlast);
//   if (fx) { fx->GetTransform().SetPosition(cellPosition); fx->UpdateColor(kind->pieceMaterial); }
//
// The factory outlives scenes, so it takes the tuning asset from every new level scene's service root and
// the UI parent of the screen-space flights from the level scene's own copy of the factory (that copy
// removes itself at once, handing its parent over). Effects that lived under a scene's objects die with the
// scene and drop out of their pools.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/board/effects/ParticleScript.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zanto::Vantor {

class VfxFactory : public PersistentSingleton<VfxFactory> {
public:
    static constexpr const char* CommonBlast = "CommonBlast";
    static constexpr const char* BigBlast = "BigBlast";
    static constexpr const char* UIProjectile = "UIProjectile";
    static constexpr const char* EnergyUIProjectile = "EnergyUIProjectile";
    static constexpr const char* BlockerProjectile = "BlockerProjectile";
    static constexpr const char* ProjectileBlast = "ProjectileBlast";

    // Set in the scene: the UI parent of the screen-space flying effects.
    engine::Ref<engine::Transform> projectileUI;
    std::shared_ptr<const GameplaySettingSO> gamePlaySettings;

    // A pooled or new effect, active; none (and an error line) for a name without a pool, or when the
    // effect cannot be made. `parent` is used only when a new effect is made (none: the factory).
    ParticleScript* GetParticleSystem(std::string_view effectName, engine::Transform* parent = nullptr);
    ParticleScript* CreateParticleSystem(std::string_view effectName, engine::Transform* parent = nullptr);
    // The template name for the effect; empty for a name that is not one of the six.
    std::string GetParticleTemplate(std::string_view effectName) const;
    void ReturnParticleSystem(ParticleScript& particle, std::string_view effectName);

    // For set-up without a level scene's service root (tools, tests): the tuning asset and the UI parent.
    void Initialize(std::shared_ptr<const GameplaySettingSO> settings, engine::Transform* uiParent);
    // Effects waiting in the pool of that name (-1 when there is no such pool).
    int PooledCount(std::string_view effectName) const;

    void Awake() override;
    void Start() override;

private:
    using Pool = std::deque<engine::Ref<ParticleScript>>;
    Pool* FindPool(std::string_view effectName);
    const Pool* FindPool(std::string_view effectName) const;
    // Takes the tuning asset of the level scene's service root when that root is a new one.
    void TakeSceneSettings();

    std::vector<std::pair<std::string, Pool>> particlePools;
    engine::Ref<engine::Object> m_settingsSource; // the service root the tuning asset came from
};

} // namespace Zanto::Vantor
