#pragma once
// Sits on the effects that fly: from a board position to a UI target (a goal counter, the energy bar) or
// between two world positions (from a blast to a blocker). OnFinishAction is raised once when a flight
// arrives and then emptied, so a listener subscribes again for each flight of a reused effect:
//
//   auto* fx = VfxFactory::Instance->GetParticleSystem(VfxFactory::UIProjectile);
//   auto* flight = fx ? fx->GetComponent<FlyingUIParticles>() : nullptr;
//   if (flight) {
//       flight->FlyProjectile(tileWorldPosition, counterPosition, engine::Sprites::Get(kind->goalIcon));
//       flight->OnFinishAction.Subscribe([goal] { goal->ShowProgress(); });
//   }
//
// Each flight carries its own token: the switch-off timer of an earlier flight never ends a later flight
// of the same pooled object. The arrival comes from the move itself, not from whether the effect is shown:
// an effect switched off (or sent on a new flight) before it arrived lands at once, so what it carries is
// never lost.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/framework/events/Event.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

namespace Zanto::Vantor {

class FlyingUIParticles : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::Image> icon;
    engine::Ease movementEase = engine::Ease::Linear;
    float moveDuration = 0.25f;
    float m_destroyDelay = 0.15f;
    // The goal particles' stay time (the tuning asset's UI_ProjectileDestroyDelay), set by the factory: the
    // world flight's switch-off and the stay after every arrival use it.
    float arrivalStayTime = 0.15f;

    Zanto::Event<> OnFinishAction;

    void SetSetup(float duration, engine::Ease moveEase, float destroyDelay);
    // Screen-space flight: from the main camera's screen point of `start` to the UI point `target`.
    void FlyProjectile(const glm::vec3& start, const glm::vec3& target,
                       const std::shared_ptr<engine::Sprite>& typeIcon = nullptr);
    // World flight from `start` to `end`.
    void FlyProjectileWorldAxis(const glm::vec3& start, const glm::vec3& end,
                                const std::shared_ptr<engine::Sprite>& typeIcon, engine::Ease moveEase);

    bool InFlight() const { return m_inFlight; }

    void OnDisable() override;

private:
    void Fly(const glm::vec3& from, const glm::vec3& to, const std::shared_ptr<engine::Sprite>& typeIcon,
             engine::Ease ease, float switchOffAfter);
    void OnFinish(std::uint64_t flight);
    void SwitchOffLater(float seconds, std::uint64_t flight);
    void LandPendingFlight();

    engine::Tween m_move;
    std::uint64_t m_flight = 0;
    bool m_inFlight = false;
};

} // namespace Zanto::Vantor
