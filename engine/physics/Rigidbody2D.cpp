/*
 * Ties a component's settings and transform to a Box2D body that is created lazily by Body.
 * Setters store their value first and then apply it if a body exists, so settings made earlier
 * take effect at creation. PushTransform and PullTransform run on either side of each simulation
 * step and share the last synced pose, which is how moves by game code are told from moves by the
 * simulation. The body pointer is valid only while the world Ref is set.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}
float AngleOf(const Transform& t) {
    return glm::radians(t.EulerAngles().z);
}
} // namespace

Rigidbody2D::~Rigidbody2D() {
    DestroyBody();
}

b2Body* Rigidbody2D::Body() {
    if (m_body && !m_world) m_body = nullptr; // the simulation was torn down
    // An existing body is returned even when the object is inactive; only creation needs an active
    // object that is not being destroyed.
    if (m_body || IsDestroying() || !GetGameObject().ActiveInHierarchy()) return m_body;
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    m_world = Ref<PhysicsWorld2D>(world);
    const Transform& t = GetTransform();
    b2BodyDef def;
    def.type = ToBox2D(m_type);
    def.position = {t.Position().x, t.Position().y};
    def.angle = AngleOf(t);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // m_body is set before the colliders are visited below, so a nested call to Body returns it
    // instead of creating a second one.
    m_body = world.Simulation().CreateBody(&def);
    // Starting from the creation pose keeps the first PushTransform from seeing a move.
    m_lastPosition = {t.Position().x, t.Position().y};
    m_lastAngle = def.angle;
    ApplySettings();
    world.Register(*this);
    // Colliders that woke first sit on static bodies of their own; bring them onto this one.
    for (Collider2D* c : GetGameObject().GetComponentsInChildren<Collider2D>())
        if (c->IsActiveAndEnabled() && c->AttachedRigidbody() != this) c->Reattach();
    // Has to follow the reattaching, since the inertia comes from the attached shapes.
    ResetMass();
    return m_body;
}

void Rigidbody2D::ApplySettings() {
    if (!m_body) return;
    m_body->SetType(ToBox2D(m_type));
    m_body->SetGravityScale(m_gravityScale);
    m_body->SetLinearDamping(m_drag);
    m_body->SetAngularDamping(m_angularDrag);
    m_body->SetFixedRotation(m_freezeRotation);
}

// Scales the shapes' inertia to the chosen mass: shapes giving mass 4 and inertia 2 with m_mass 1
// end up with inertia 0.5. The zero check avoids dividing by zero when there are no shapes.
void Rigidbody2D::ResetMass() {
    if (!m_body || m_type != RigidbodyType2D::Dynamic) return;
    m_body->ResetMassData(); // distribution from the shapes at density 1
    b2MassData md;
    m_body->GetMassData(&md);
    if (md.mass > 0.0f) md.I *= m_mass / md.mass;
    md.mass = m_mass;
    m_body->SetMassData(&md);
}

// Can be called repeatedly, as OnDestroy and the destructor both do. If the world is already gone
// it freed the body itself, so the pointer is merely dropped.
void Rigidbody2D::DestroyBody() {
    if (m_body && m_world) {
        m_world->Unregister(*this);
        m_world->Simulation().DestroyBody(m_body); // its fixtures and joints are told by the listener
    }
    m_body = nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_type = type;
    ApplySettings();
    // Box2D recomputes mass from the shapes when the type changes, so the chosen mass has to be
    // set again.
    ResetMass();
}
void Rigidbody2D::SetMass(float mass) {
    // NaN needs its own test because std::max would return it unchanged; -5 becomes 0.0001.
    m_mass = std::isnan(mass) ? 1.0f : std::max(mass, 0.0001f);
    ResetMass();
}
void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = std::isfinite(scale) ? scale : 1.0f;
    ApplySettings();
}
void Rigidbody2D::SetDrag(float drag) {
    m_drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    ApplySettings();
}
void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    ApplySettings();
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    ApplySettings();
}

glm::vec2 Rigidbody2D::Velocity() const {
    if (!m_body || !m_world) return glm::vec2(0.0f);
    const b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}
void Rigidbody2D::SetVelocity(const glm::vec2& v) {
    // Setting a velocity may create the body, while the getters never do and report zero without
    // one.
    if (b2Body* b = Body()) b->SetLinearVelocity({v.x, v.y});
}
float Rigidbody2D::AngularVelocity() const {
    return m_body && m_world ? glm::degrees(m_body->GetAngularVelocity()) : 0.0f;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (b2Body* b = Body()) b->SetAngularVelocity(glm::radians(degreesPerSecond));
}
void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    // An impulse changes the velocity at once; a force acts over the next step. Both act at the
    // centre of mass, so they add no spin, and both wake the body.
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        b->ApplyForceToCenter({force.x, force.y}, true);
}
glm::vec2 Rigidbody2D::Position() const {
    if (!m_body || !m_world) return {GetTransform().Position().x, GetTransform().Position().y};
    return {m_body->GetPosition().x, m_body->GetPosition().y};
}
float Rigidbody2D::Rotation() const {
    // Box2D does not wrap its angle, so a body that has made two full turns can read 720 here.
    return m_body && m_world ? glm::degrees(m_body->GetAngle()) : GetTransform().EulerAngles().z;
}

// Compares the transform with the last synced pose. The remainder by a full turn makes 180 and
// -180 degrees count as the same angle, so a change of Euler representation is not taken for a
// move.
void Rigidbody2D::PushTransform() {
    if (!m_body || !m_world) return;
    const Transform& t = GetTransform();
    const glm::vec2 p(t.Position().x, t.Position().y);
    const float a = AngleOf(t);
    // Game code moved the object since the last step: carry the body along.
    if (glm::length(p - m_lastPosition) > 1e-5f ||
        std::abs(std::remainder(a - m_lastAngle, 6.2831853f)) > 1e-5f) {
        m_body->SetTransform({p.x, p.y}, a);
        // A sleeping body would otherwise stay at rest in its new place, even in mid-air.
        m_body->SetAwake(true);
    }
}

void Rigidbody2D::PullTransform() {
    if (!m_body || !m_world) return;
    Transform& t = GetTransform();
    if (m_type != RigidbodyType2D::Static) {
        const b2Vec2 p = m_body->GetPosition();
        // The simulation knows only x and y, so the object's own z is kept.
        t.SetPosition({p.x, p.y, t.Position().z});
        t.SetRotation(glm::angleAxis(m_body->GetAngle(), glm::vec3(0, 0, 1)));
    }
    m_lastPosition = {t.Position().x, t.Position().y};
    // Read back from the transform rather than the body, so the next push compares values that
    // went through the same Euler conversion and rounding does not look like a move.
    m_lastAngle = AngleOf(t);
}

void Rigidbody2D::Awake() {
    Body();
}
void Rigidbody2D::OnEnable() {
    if (b2Body* b = Body()) b->SetEnabled(true);
}
void Rigidbody2D::OnDisable() {
    // The body stays allocated with its fixtures and joints but leaves the simulation, so OnEnable
    // can switch it back on.
    if (m_body && m_world) m_body->SetEnabled(false);
}
void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

} // namespace engine
