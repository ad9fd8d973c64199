/*
 * Owns the Box2D world and advances it once per fixed step. Get finds or creates the component
 * that holds it, and rigid bodies add themselves to a list that FixedUpdate walks before and after
 * the step to exchange poses with their transforms. When Box2D destroys joints or fixtures along
 * with a body, the listener clears the matching component pointers.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

// Box2D destroys a body's fixtures and joints with it; the components holding them must forget them.
struct PhysicsWorld2D::Listener final : b2DestructionListener {
    void SayGoodbye(b2Joint* joint) override {
        // The cast relies on each joint with user data in this world having stored a HingeJoint2D
        // pointer there, as HingeJoint2D::Create does.
        if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) hinge->ForgetJoint();
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer)) c->ForgetFixture();
    }
};

namespace {
Ref<PhysicsWorld2D>& Current() {
    static Ref<PhysicsWorld2D> current;
    return current;
}
} // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
    auto& current = Current();
    // A world that is gone or on its way out is replaced by a new one.
    if (PhysicsWorld2D* w = current.Get(); w && !w->IsDestroying()) return *w;
    GameObject& go = GameObject::Create("Physics2DWorld");
    DontDestroyOnLoad(go);
    PhysicsWorld2D& world = go.AddComponent<PhysicsWorld2D>();
    current = Ref<PhysicsWorld2D>(world);
    return world;
}

PhysicsWorld2D::PhysicsWorld2D()
    : m_world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))), m_listener(std::make_unique<Listener>()) {
    m_world->SetDestructionListener(m_listener.get());
}

// m_listener is declared after m_world and so is destroyed first; clearing the raw pointer keeps
// the world from holding a dangling one.
PhysicsWorld2D::~PhysicsWorld2D() {
    // The bodies' components hold a Ref to this world and stop touching Box2D once it is gone.
    m_world->SetDestructionListener(nullptr);
}

glm::vec2 PhysicsWorld2D::Gravity() const {
    const b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld2D::SetGravity(const glm::vec2& gravity) {
    m_world->SetGravity({gravity.x, gravity.y});
}

b2Body* PhysicsWorld2D::Ground() {
    if (!m_ground) {
        b2BodyDef def;
        def.type = b2_staticBody;
        m_ground = m_world->CreateBody(&def);
    }
    return m_ground;
}

void PhysicsWorld2D::Register(Rigidbody2D& body) {
    // A body listed twice would be pushed and pulled twice per step.
    if (std::find(m_bodies.begin(), m_bodies.end(), &body) == m_bodies.end()) m_bodies.push_back(&body);
}

void PhysicsWorld2D::Unregister(Rigidbody2D& body) {
    std::erase(m_bodies, &body);
}

void PhysicsWorld2D::FixedUpdate() {
    // Works on a copy so that a body registering or unregistering during the loops cannot
    // invalidate the iteration.
    const auto bodies = m_bodies;
    for (Rigidbody2D* b : bodies)
        b->PushTransform();
    // 8 velocity and 3 position iterations. The push has to come before this and the pull after
    // it, or moves made by game code would be overwritten.
    m_world->Step(Time::FixedDeltaTime(), 8, 3);
    for (Rigidbody2D* b : bodies)
        b->PullTransform();
}

} // namespace engine
