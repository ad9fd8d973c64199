/*
 * Keeps a Box2D revolute joint in line with the settings stored on a component. Start and later
 * enables build the joint through Create; disabling and destruction take it down through Remove.
 * Limit and motor changes are written straight to the live joint, while a new connected body,
 * anchor or collision flag goes through Rebuild, because Box2D takes those from the definition
 * when a joint is created. The joint pointer counts only while the world Ref is still set.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace engine {

HingeJoint2D::~HingeJoint2D() {
    Remove();
}

void HingeJoint2D::Create() {
    // A joint pointer left over from a world that is gone does not count, so a new joint is built
    // over it.
    if (m_joint && m_world) return;
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    b2Body* body = own ? own->Body() : nullptr;
    if (!body) {
        Log::Warning("HingeJoint2D on '" + Name() + "' needs a Rigidbody2D on its object");
        return;
    }
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    m_world = Ref<PhysicsWorld2D>(world);
    Rigidbody2D* other = m_connected.Get();
    b2Body* connected = other ? other->Body() : nullptr;
    if (!connected) connected = world.Ground();

    const glm::vec3 anchor = GetTransform().TransformPoint(glm::vec3(m_anchor, 0.0f));
    if (m_autoConfigure) {
        // With the anchor at world (3, 0) and an unturned, unscaled connected body at (2, 0), this
        // stores (1, 0).
        m_connectedAnchor =
            other ? glm::vec2(other->GetTransform().InverseTransformPoint(anchor)) : glm::vec2(anchor);
    }
    const glm::vec3 connectedAnchor =
        other ? other->GetTransform().TransformPoint(glm::vec3(m_connectedAnchor, 0.0f))
              : glm::vec3(m_connectedAnchor, 0);

    // The connected body (or the world) is Box2D's body A, so the joint angle reads as this body's turn.
    b2RevoluteJointDef def;
    def.bodyA = connected;
    def.bodyB = body;
    // Both anchors reach Box2D by way of world space, because a b2Body's local frame has position
    // and rotation but no scale.
    def.localAnchorA = connected->GetLocalPoint({connectedAnchor.x, connectedAnchor.y});
    def.localAnchorB = body->GetLocalPoint({anchor.x, anchor.y});
    // Makes the present pose angle zero: with this body at 50 degrees and the other at 20, the
    // reference is 30, so turning this body to 75 reads as 25.
    def.referenceAngle = body->GetAngle() - connected->GetAngle();
    def.collideConnected = m_enableCollision;
    def.enableLimit = m_useLimits;
    def.lowerAngle = glm::radians(m_lower);
    def.upperAngle = glm::radians(m_upper);
    def.enableMotor = m_useMotor;
    def.motorSpeed = glm::radians(m_motorSpeed);
    def.maxMotorTorque = m_maxTorque;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_joint = world.Simulation().CreateJoint(&def);
}

void HingeJoint2D::Remove() {
    if (m_joint && m_world) m_world->Simulation().DestroyJoint(m_joint);
    m_joint = nullptr;
}

// Without a joint the changed setting just waits for the next Create. A rebuilt joint takes the
// current pose as its new zero, which shifts what the limits and JointAngle are measured from.
void HingeJoint2D::Rebuild() {
    if (!m_joint) return;
    Remove();
    Create();
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    m_connected = Ref<Rigidbody2D>(body);
    Rebuild();
}
void HingeJoint2D::SetAnchor(const glm::vec2& anchor) {
    m_anchor = anchor;
    Rebuild();
}
void HingeJoint2D::SetConnectedAnchor(const glm::vec2& anchor) {
    m_connectedAnchor = anchor;
    // Must be cleared before Rebuild, or Create would overwrite the anchor just given.
    m_autoConfigure = false;
    Rebuild();
}
void HingeJoint2D::SetEnableCollision(bool enable) {
    m_enableCollision = enable;
    Rebuild();
}
void HingeJoint2D::SetLimits(bool use, float lowerDegrees, float upperDegrees) {
    m_useLimits = use;
    // Box2D requires lower <= upper, so swapped arguments are put in order: (30, -10) is stored as
    // -10 and 30.
    m_lower = std::min(lowerDegrees, upperDegrees);
    m_upper = std::max(lowerDegrees, upperDegrees);
    if (m_joint && m_world) {
        auto* j = static_cast<b2RevoluteJoint*>(m_joint);
        j->EnableLimit(use);
        j->SetLimits(glm::radians(m_lower), glm::radians(m_upper));
    }
}
void HingeJoint2D::SetMotor(bool use, float speedDegreesPerSecond, float maxTorque) {
    m_useMotor = use;
    m_motorSpeed = speedDegreesPerSecond;
    m_maxTorque = std::max(0.0f, maxTorque);
    if (m_joint && m_world) {
        auto* j = static_cast<b2RevoluteJoint*>(m_joint);
        j->EnableMotor(use);
        j->SetMotorSpeed(glm::radians(m_motorSpeed));
        j->SetMaxMotorTorque(m_maxTorque);
    }
}
float HingeJoint2D::JointAngle() const {
    if (!m_joint || !m_world) return 0.0f;
    return glm::degrees(static_cast<b2RevoluteJoint*>(m_joint)->GetJointAngle());
}

void HingeJoint2D::Start() {
    Create();
}
void HingeJoint2D::OnEnable() {
    // Before Start has run, building the joint is left to Start.
    if (HasStarted()) Create();
}
void HingeJoint2D::OnDisable() {
    Remove();
}
void HingeJoint2D::OnDestroy() {
    Remove();
}

} // namespace engine
