/*
 * Moves an effect from one point to another with a tween, raises OnFinishAction on arrival and
 * switches the object off a little later. Both public flights end in Fly, which first lands a
 * flight still under way and then takes a new token. The tween's completion and the timers carry
 * that token, so whatever is left from an earlier flight is ignored.
 */
#include "game/board/effects/FlyingUIParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/framework/awaits/AwaitExtensions.h"

namespace Zanto::Vantor {

// The delay and the ease serve the screen-space flight only; the world flight takes its ease as an
// argument and stays for arrivalStayTime. The duration counts for both.
void FlyingUIParticles::SetSetup(float duration, engine::Ease moveEase, float destroyDelay) {
    moveDuration = duration;
    movementEase = moveEase;
    m_destroyDelay = destroyDelay;
}

void FlyingUIParticles::FlyProjectile(const glm::vec3& start, const glm::vec3& target,
                                      const std::shared_ptr<engine::Sprite>& typeIcon) {
    glm::vec3 from = start;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const glm::vec3 screen = camera->WorldToScreenPoint(start);
        // Takes the target's depth, so the flight stays in one plane. Without a main camera it
        // starts from the untransformed point.
        from = glm::vec3(screen.x, screen.y, target.z);
    }
    Fly(from, target, typeIcon, movementEase, moveDuration + m_destroyDelay);
}

void FlyingUIParticles::FlyProjectileWorldAxis(const glm::vec3& start, const glm::vec3& end,
                                               const std::shared_ptr<engine::Sprite>& typeIcon,
                                               engine::Ease moveEase) {
    Fly(start, end, typeIcon, moveEase, moveDuration + arrivalStayTime);
}

void FlyingUIParticles::Fly(const glm::vec3& from, const glm::vec3& to,
                            const std::shared_ptr<engine::Sprite>& typeIcon, engine::Ease ease,
                            float switchOffAfter) {
    // Must come before the new token: OnFinish drops an arrival whose token is no longer current,
    // and its listeners would not be told.
    LandPendingFlight();
    const std::uint64_t flight = ++m_flight;
    if (typeIcon && icon) icon->SetSprite(typeIcon);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(from);
    m_inFlight = true;
    engine::Ref<FlyingUIParticles> self(this);
    m_move = engine::Tween::Move(transform, to, moveDuration).SetEase(ease).OnComplete([self, flight] {
        if (self) self->OnFinish(flight);
    });
    // A second timer starts on arrival. With the default 0.25 s move and 0.15 s delays both are
    // due at about 0.4 s; the earlier one switches the object off and the other finds it inactive.
    SwitchOffLater(switchOffAfter, flight);
}

void FlyingUIParticles::OnFinish(std::uint64_t flight) {
    if (flight != m_flight || !m_inFlight) return;
    // Cleared before the listeners run, so one that switches the object off does not land the same
    // flight twice.
    m_inFlight = false;
    OnFinishAction.Invoke();
    OnFinishAction.Clear();
    SwitchOffLater(arrivalStayTime, flight);
}

void FlyingUIParticles::SwitchOffLater(float seconds, std::uint64_t flight) {
    engine::Ref<FlyingUIParticles> self(this);
    AwaitExtensions::DelayCallback(seconds, [self, flight] {
        if (!self || self->m_flight != flight) return; // a later flight owns the effect now
        engine::GameObject& object = self->GetGameObject();
        if (object.ActiveSelf()) object.SetActive(false);
    });
}

// Afterwards no flight is pending, whether or not the tween was still there to complete.
void FlyingUIParticles::LandPendingFlight() {
    if (!m_inFlight) return;
    // Completing the move runs its arrival with the flight's own token.
    m_move.Complete();
    if (m_inFlight) OnFinish(m_flight); // the move was gone already (killed by someone else)
}

void FlyingUIParticles::OnDisable() {
    // No arrival is raised while the object is being destroyed.
    if (GetGameObject().IsDestroying()) return;
    LandPendingFlight();
}

} // namespace Zanto::Vantor
