/*
 * Sends the board's requests for effects, flights and popups to the effect factory and the popup
 * manager, and copes when either is absent. Each request first tells the listener, then tries to
 * show something. Flights hand their onArrive callback to the flying effect or, if there is none,
 * to a timer, so play that waits for the arrival goes on either way.
 */
#include "game/board/gameplay/BoardEffects.h"

#include "engine/core/GameObject.h"
#include "game/board/effects/FeedbackManager.h"
#include "game/board/effects/FlyingUIParticles.h"
#include "game/board/effects/ParticleScript.h"
#include "game/board/effects/VfxFactory.h"
#include "game/board/gameplay/BoardSettings.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/awaits/AwaitExtensions.h"

#include <utility>

namespace Zanto::Vantor {
namespace {

// A function-local static is built on first use, so the listener does not depend on the
// initialisation order of other statics.
BoardEffects::Listener& TheListener() {
    static BoardEffects::Listener listener;
    return listener;
}

void Tell(std::string_view name, glm::vec3 position) {
    if (auto& listener = TheListener()) listener(name, position);
}

// A pooled effect by name, placed and coloured; none when there is no effect service or template.
ParticleScript* TakeEffect(std::string_view name, glm::vec3 position, const TileTypeRef& colour) {
    VfxFactory* factory = VfxFactory::Instance.Get();
    ParticleScript* fx = factory ? factory->GetParticleSystem(name) : nullptr;
    if (!fx) return nullptr;
    fx->GetTransform().SetPosition(position);
    // Without a material UpdateColor is not called, and the effect is only placed and switched on.
    if (colour && colour->pieceMaterial) fx->UpdateColor(colour->pieceMaterial);
    return fx;
}

FlyingUIParticles* FlightOf(ParticleScript* fx) {
    return fx ? fx->GetGameObject().GetComponent<FlyingUIParticles>() : nullptr;
}

} // namespace

void BoardEffects::PlayEffect(std::string_view name, glm::vec3 position, const TileTypeRef& colour) {
    Tell(name, position);
    TakeEffect(name, position, colour);
}

void BoardEffects::FlyBlockerProjectile(glm::vec3 from, glm::vec3 to, const TileTypeRef& colour,
                                        float moveTime, std::function<void()> onArrive) {
    // The listener gets the target here, whereas FlyEnergy reports the starting point.
    Tell(VfxFactory::BlockerProjectile, to);
    if (FlyingUIParticles* flight = FlightOf(TakeEffect(VfxFactory::BlockerProjectile, from, colour))) {
        // Subscribed before the flight starts, so the arrival cannot be missed. The flight keeps
        // the move time the factory gave it; moveTime counts only for the timer below.
        flight->OnFinishAction.Subscribe(std::move(onArrive));
        flight->FlyProjectileWorldAxis(from, to, nullptr, BoardSettings::Current().blockerProjectileMoveEase);
        return;
    }
    // No effect to carry it: the hit still lands when the projectile would have.
    AwaitExtensions::DelayCallback(moveTime, std::move(onArrive));
}

void BoardEffects::Feedback(int blastKind, glm::vec3 position) {
    static constexpr std::string_view kNames[] = {"NormalBlastFeedback", "CascadeFeedback", "BigStackFeedback",
                                                  "ComboStackBlast"};
    // Checked before kNames is indexed: -1 or 4 returns without telling the listener or showing a
    // popup.
    if (blastKind < 0 || blastKind > 3) return;
    Tell(kNames[blastKind], position);
    FeedbackManager* popups = FeedbackManager::Instance.Get();
    if (!popups) return;
    switch (blastKind) {
    case 0: popups->NormalBlastFeedback(position); break;
    case 1: popups->CascadeFeedback(position); break;
    case 2: popups->BigStackFeedback(position); break;
    default: popups->ComboStackBlast(position); break;
    }
}

void BoardEffects::FlyEnergy(glm::vec3 from, std::optional<glm::vec3> uiTarget, float moveTime,
                             std::function<void()> onArrive) {
    Tell(VfxFactory::EnergyUIProjectile, from);
    // The target is tested first, so no effect is taken from the pool when there is nowhere to
    // fly; both failures end at the timer.
    if (uiTarget)
        if (FlyingUIParticles* flight = FlightOf(TakeEffect(VfxFactory::EnergyUIProjectile, from, nullptr))) {
            flight->OnFinishAction.Subscribe(std::move(onArrive));
            flight->FlyProjectile(from, *uiTarget);
            return;
        }
    AwaitExtensions::DelayCallback(moveTime, std::move(onArrive));
}

// Replaces the previous listener; an empty one turns the reports off, since Tell checks before
// calling.
void BoardEffects::SetListener(Listener listener) {
    TheListener() = std::move(listener);
}

} // namespace Zanto::Vantor
