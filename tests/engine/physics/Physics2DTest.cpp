/*
 * Checks the 2D physics through game objects: falling and landing, gravity scale, hinges, moving a
 * body by its transform, and clean-up. Tests build objects from a body, colliders and joints, step
 * the harness, and compare the transform, into which the simulation writes its result. A collider
 * without a body stays fixed. Writing to the transform works the other way round and moves the
 * body at a following step.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Physics2D : public ::testing::Test {
protected:
    GameObject& Make(const std::string& name, glm::vec2 at) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition({at.x, at.y, 0});
        return go;
    }
    float Y(GameObject& go) { return go.GetTransform().Position().y; }

    engine::testing::Harness h;
};

TEST_F(Physics2D, BodiesFallOnTheFixedStepAndLandOnStaticColliders) {
    GameObject& ball = Make("Ball", {0, 5});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>(0.5f);
    GameObject& floor = Make("Floor", {0, 0});
    floor.AddComponent<BoxCollider2D>(glm::vec2(10, 1)); // no body: static

    h.StepSeconds(0.5);
    // Free fall for half a second: 0.5 * 9.81 * 0.25 is about 1.23, so the ball is near 3.77. The
    // tolerance covers the error of fixed steps.
    EXPECT_NEAR(Y(ball), 5.0f - 0.5f * 9.81f * 0.25f, 0.15f);
    h.StepSeconds(3.0);
    EXPECT_NEAR(Y(ball), 1.0f, 0.05f) << "rests on the floor's top (0.5) by its radius";
    EXPECT_EQ(Y(floor), 0.0f);
}

TEST_F(Physics2D, AnchorPieceFloatsAndDisabledColliderLetsThrough) {
    GameObject& anchor = Make("Anchor", {0, 3});
    auto& body = anchor.AddComponent<Rigidbody2D>();
    anchor.AddComponent<BoxCollider2D>();
    body.SetGravityScale(0.0f);

    GameObject& faller = Make("Faller", {3, 3});
    faller.AddComponent<Rigidbody2D>();
    faller.AddComponent<BoxCollider2D>();
    GameObject& floor = Make("Floor", {3, 0});
    auto& floorCollider = floor.AddComponent<BoxCollider2D>(glm::vec2(4, 1));
    // One step with the floor still solid, so the collider is switched off while the simulation is
    // running.
    h.Step();
    floorCollider.SetEnabled(false);

    h.StepSeconds(1.0);
    EXPECT_NEAR(Y(anchor), 3.0f, 1e-4f);
    // The floor's top is at 0.5, so a faller that had landed would stay above 0.
    EXPECT_LT(Y(faller), 0.0f) << "fell through the disabled floor";
}

TEST_F(Physics2D, HingeHoldsAPendulumAtItsLength) {
    GameObject& bob = Make("Bob", {1, 0});
    bob.AddComponent<Rigidbody2D>();
    bob.AddComponent<CircleCollider2D>(0.1f);
    auto& hinge = bob.AddComponent<HingeJoint2D>();
    // The anchor is relative to the bob: (1, 0) + (-1, 0) is the origin. With no connected body
    // the hinge holds to the world.
    hinge.SetAnchor({-1, 0}); // the pivot, at the world origin
    h.StepSeconds(0.4);
    const glm::vec3 p = bob.GetTransform().Position();
    EXPECT_NEAR(glm::length(glm::vec2(p)), 1.0f, 0.02f);
    EXPECT_LT(p.y, -0.5f) << "swung down";
    // The angle is in degrees; a swing in radians would not get past 10 here.
    EXPECT_GT(std::abs(hinge.JointAngle()), 10.0f);
}

TEST_F(Physics2D, ChainOfHingedBodiesAndItsDestruction) {
    GameObject& top = Make("Top", {0, 0});
    auto& topBody = top.AddComponent<Rigidbody2D>();
    // Carries the chain: a static body does not fall, so the links hang from it.
    topBody.SetBodyType(RigidbodyType2D::Static);
    Rigidbody2D* previous = &topBody;
    std::vector<GameObject*> links;
    for (int i = 1; i <= 3; ++i) {
        GameObject& link = Make("Link" + std::to_string(i), {0, -0.5f * i});
        link.AddComponent<Rigidbody2D>();
        link.AddComponent<BoxCollider2D>(glm::vec2(0.1f, 0.5f));
        auto& joint = link.AddComponent<HingeJoint2D>();
        joint.SetConnectedBody(previous);
        // The middle of the link's top edge. For the second link that is y = -1 + 0.25 = -0.75,
        // just where the first one's bottom edge is, so the links meet without a gap.
        joint.SetAnchor({0, 0.25f});
        previous = link.GetComponent<Rigidbody2D>();
        links.push_back(&link);
    }
    h.StepSeconds(1.0);
    EXPECT_NEAR(Y(*links[2]), -1.5f, 0.05f) << "the chain hangs at its length";

    // Destroying the middle link drops the one below; Box2D's cleanup of the joints must not crash.
    Destroy(*links[1]);
    h.Step();
    // The joint component outlives the link it was tied to but no longer holds a Box2D joint.
    // links[1] must not be used from here on.
    ASSERT_EQ(links[2]->GetComponent<HingeJoint2D>()->Joint(), nullptr);
    h.StepSeconds(1.0);
    EXPECT_LT(Y(*links[2]), -3.0f);
}

TEST_F(Physics2D, MovingTheTransformCarriesTheBody) {
    GameObject& crate = Make("Crate", {0, 0});
    auto& body = crate.AddComponent<Rigidbody2D>();
    // Without gravity only the move and the velocity can change the position.
    body.SetGravityScale(0.0f);
    crate.AddComponent<BoxCollider2D>();
    h.Step();
    crate.GetTransform().SetPosition({4, 2, 0});
    h.StepSeconds(0.1);
    EXPECT_NEAR(body.Position().x, 4.0f, 1e-4f);
    body.SetVelocity({1, 0});
    h.StepSeconds(1.0);
    // One second at speed 1 from x = 4 gives 5, so the body went on from the new place and not
    // from the old one.
    EXPECT_NEAR(crate.GetTransform().Position().x, 5.0f, 0.05f);
}

TEST_F(Physics2D, WorldResetWithLiveBodiesIsSafe) {
    GameObject& a = Make("A", {0, 0});
    a.AddComponent<Rigidbody2D>();
    a.AddComponent<BoxCollider2D>();
    a.AddComponent<HingeJoint2D>();
    h.Step();
    // Ends the world with a body, a collider and a joint still in it. The reference a is not used
    // after this.
    World::Reset();
    GameObject& b = Make("B", {0, 0});
    b.AddComponent<Rigidbody2D>();
    h.StepSeconds(0.2);
    EXPECT_LT(Y(b), 0.0f) << "a fresh simulation after the reset";
}

} // namespace
