#pragma once
// A hinge between this object's Rigidbody2D and a connected one (or a fixed point in the world when there
// is none). `anchor` is in this body's local space; the connected anchor is in the connected body's local
// space (world space without one) and, by default, is placed where the anchor is when the joint is made.

#include "engine/core/Component.h"

#include <glm/glm.hpp>

class b2Joint;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

class HingeJoint2D : public Behaviour {
public:
    ~HingeJoint2D() override;

    Rigidbody2D* ConnectedBody() const { return m_connected.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    const glm::vec2& Anchor() const { return m_anchor; }
    void SetAnchor(const glm::vec2& anchor);
    const glm::vec2& ConnectedAnchor() const { return m_connectedAnchor; }
    void SetConnectedAnchor(const glm::vec2& anchor);
    bool AutoConfigureConnectedAnchor() const { return m_autoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool automatic) { m_autoConfigure = automatic; }
    bool EnableCollision() const { return m_enableCollision; }
    void SetEnableCollision(bool enable);
    // Angle limits in degrees, relative to the angle when the joint was made.
    void SetLimits(bool use, float lowerDegrees = 0.0f, float upperDegrees = 0.0f);
    void SetMotor(bool use, float speedDegreesPerSecond = 0.0f, float maxTorque = 10000.0f);
    // Degrees the hinge has turned since it was made.
    float JointAngle() const;

    b2Joint* Joint() const { return m_joint; }
    void ForgetJoint() { m_joint = nullptr; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Create();
    void Remove();
    void Rebuild();

    Ref<PhysicsWorld2D> m_world;
    Ref<Rigidbody2D> m_connected;
    glm::vec2 m_anchor{0.0f};
    glm::vec2 m_connectedAnchor{0.0f};
    bool m_autoConfigure = true;
    bool m_enableCollision = false;
    bool m_useLimits = false;
    float m_lower = 0.0f, m_upper = 0.0f;
    bool m_useMotor = false;
    float m_motorSpeed = 0.0f, m_maxTorque = 10000.0f;
    b2Joint* m_joint = nullptr;
};

} // namespace engine
