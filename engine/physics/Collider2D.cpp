/*
 * Keeps a Box2D fixture in step with a scene component: enabling creates it, while disabling or
 * destroying removes it. The fixture goes on a usable rigidbody from the object or a parent, or
 * else on a static body that this collider creates and must destroy. A moved offset rebuilds the
 * fixture, while trigger, friction and bounciness edits go straight to the live one and are also
 * stored for the next rebuild.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

Collider2D::~Collider2D() {
    Detach();
}

b2Body* Collider2D::AttachedBody() const {
    if (!m_fixture || !m_world) return nullptr;
    return m_fixture->GetBody();
}

void Collider2D::Attach() {
    if (m_fixture && m_world) return;
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    m_world = Ref<PhysicsWorld2D>(world);
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    // A body that is going away or inactive counts as absent, so the collider falls back to a
    // static body of its own.
    if (rb && (rb->IsDestroying() || !rb->GetGameObject().ActiveInHierarchy())) rb = nullptr;
    b2Body* body = rb ? rb->Body() : nullptr;
    if (!body) {
        rb = nullptr;
        const Transform& t = GetTransform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {t.Position().x, t.Position().y};
        def.angle = glm::radians(t.EulerAngles().z);
        m_ownBody = world.Simulation().CreateBody(&def);
        body = m_ownBody;
    }
    m_rigidbody = Ref<Rigidbody2D>(rb);

    // The shape in the body's frame: the collider's offset carried through its transform into the world,
    // then back into the body's position and angle.
    const Transform& t = GetTransform();
    const glm::vec3 worldCenter = t.TransformPoint(glm::vec3(m_offset, 0.0f));
    // With an unrotated body at (2, 0) and the collider's centre at (3, 1) in the world, the local
    // centre is (1, 1).
    const b2Vec2 local = body->GetLocalPoint({worldCenter.x, worldCenter.y});
    const float angle = glm::radians(t.EulerAngles().z) - body->GetAngle();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    std::unique_ptr<b2Shape> shape = MakeShape({local.x, local.y}, angle, {scale.x, scale.y});
    if (!shape) return;

    b2FixtureDef def;
    def.shape = shape.get();
    def.density = 1.0f;
    def.friction = m_friction;
    def.restitution = m_bounciness;
    def.isSensor = m_isTrigger;
    // This raw pointer leads from a fixture back to its collider, so the fixture must be gone
    // before the collider is; the destructor detaches for that reason.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_fixture = body->CreateFixture(&def);
    if (rb) rb->ResetMass();
}

void Collider2D::Detach() {
    if (m_world) {
        if (m_fixture) {
            // The fixture goes before its body, since destroying the body first would free the
            // fixture and leave this pointer dangling.
            m_fixture->GetBody()->DestroyFixture(m_fixture);
            if (Rigidbody2D* rb = m_rigidbody.Get()) rb->ResetMass();
        }
        if (m_ownBody) m_world->Simulation().DestroyBody(m_ownBody);
    }
    m_fixture = nullptr;
    m_ownBody = nullptr;
    m_rigidbody.Reset();
}

void Collider2D::Reattach() {
    Detach();
    if (IsActiveAndEnabled()) Attach();
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    m_offset = offset;
    // Without a fixture the stored offset is enough, as the next attach reads it.
    if (m_fixture) Reattach();
}
void Collider2D::SetIsTrigger(bool trigger) {
    m_isTrigger = trigger;
    if (m_fixture && m_world) m_fixture->SetSensor(trigger);
}
void Collider2D::SetFriction(float friction) {
    m_friction = std::isfinite(friction) ? std::max(0.0f, friction) : 0.4f;
    if (m_fixture && m_world) m_fixture->SetFriction(m_friction);
}
void Collider2D::SetBounciness(float bounciness) {
    // Clamping would let NaN through, so the finite test comes first; 1.7 becomes 1.
    m_bounciness = std::isfinite(bounciness) ? std::clamp(bounciness, 0.0f, 1.0f) : 0.0f;
    if (m_fixture && m_world) m_fixture->SetRestitution(m_bounciness);
}

void Collider2D::OnEnable() {
    Attach();
}
void Collider2D::OnDisable() {
    Detach();
}
void Collider2D::OnDestroy() {
    Detach();
}

} // namespace engine
