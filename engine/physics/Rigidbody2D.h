#pragma once
// A 2D rigid body (Box2D) in the x-y plane. Its colliders are the Collider2D components on its object.
// Mass is set directly (the shapes give only its distribution); forces and velocities are in world units.

#include "engine/core/Component.h"

#include <glm/glm.hpp>

class b2Body;

namespace engine {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return m_type; }
    void SetBodyType(RigidbodyType2D type);
    float Mass() const { return m_mass; }
    // Kept above 0.0001.
    void SetMass(float mass);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);

    glm::vec2 Velocity() const;
    void SetVelocity(const glm::vec2& velocity);
    // Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    glm::vec2 Position() const;
    // Degrees about z.
    float Rotation() const;

    // The Box2D body, created on first use while the object is active; nullptr otherwise.
    b2Body* Body();
    // Re-derives mass and inertia after colliders change.
    void ResetMass();

    // Simulation step plumbing (PhysicsWorld2D).
    void PushTransform();
    void PullTransform();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DestroyBody();
    void ApplySettings();

    b2Body* m_body = nullptr;
    Ref<PhysicsWorld2D> m_world;
    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    float m_mass = 1.0f;
    float m_gravityScale = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_freezeRotation = false;
    glm::vec2 m_lastPosition{0.0f};
    float m_lastAngle = 0.0f;
};

} // namespace engine
