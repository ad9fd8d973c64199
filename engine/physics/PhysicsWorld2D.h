#pragma once
// The 2D physics simulation (Box2D) in the x-y plane. One world exists per engine World: a hidden object
// "Physics2DWorld" (kept across scene loads), created when the first 2D body or collider wakes. Its
// FixedUpdate runs after every other component's (highest execution order) and steps the simulation by the
// fixed step: transforms moved by game code are pushed to their bodies first, then simulated bodies write
// their position (x, y) and rotation (about z) back.

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Rigidbody2D;

class PhysicsWorld2D : public Behaviour {
public:
    static constexpr int ExecutionOrder = 1000000;

    // The simulation of the current World, created on first use.
    static PhysicsWorld2D& Get();

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    b2World& Simulation() { return *m_world; }
    // A static body at the origin, for joints connected to the world rather than to another body.
    b2Body* Ground();
    glm::vec2 Gravity() const;
    void SetGravity(const glm::vec2& gravity);

    void FixedUpdate() override;

    // Rigidbody2D keeps its body on this list while it has one.
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);

private:
    struct Listener;
    std::unique_ptr<b2World> m_world;
    std::unique_ptr<Listener> m_listener;
    std::vector<Rigidbody2D*> m_bodies;
    b2Body* m_ground = nullptr;
};

} // namespace engine
