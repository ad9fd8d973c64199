#pragma once
// A 2D collider shape (Box2D fixture). It joins the Rigidbody2D on its object or a parent; without one it
// is static, on a body of its own. Disabling the collider removes its shape from the simulation.

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    const glm::vec2& Offset() const { return m_offset; }
    void SetOffset(const glm::vec2& offset);
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    float Friction() const { return m_friction; }
    void SetFriction(float friction);
    float Bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);

    // The body the shape is on (its Rigidbody2D's, or its own static one), none while detached.
    b2Body* AttachedBody() const;
    Rigidbody2D* AttachedRigidbody() const { return m_rigidbody.Get(); }

    // Rebuilds the shape (after a size change or when a Rigidbody2D arrives or leaves).
    void Reattach();
    // Called by the simulation when Box2D destroyed the fixture with its body.
    void ForgetFixture() { m_fixture = nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape in the body's frame: `center` is the collider's offset there, `scale` the object's scale.
    virtual std::unique_ptr<b2Shape> MakeShape(const glm::vec2& center, float angle,
                                               const glm::vec2& scale) const = 0;

private:
    void Attach();
    void Detach();

    glm::vec2 m_offset{0.0f};
    bool m_isTrigger = false;
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;
    Ref<PhysicsWorld2D> m_world;
    Ref<Rigidbody2D> m_rigidbody;
    b2Body* m_ownBody = nullptr; // static body when there is no Rigidbody2D
    b2Fixture* m_fixture = nullptr;
};

} // namespace engine
