/*
 * Walks an agent over the ground plane and checks its state along the way. SetDestination only
 * leaves a request pending; the next step turns it into a path, and later steps move the agent
 * until it is within its stopping distance, where path and velocity are cleared. Tests therefore
 * step between giving an order and reading its effect.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgent& MakeAgent() {
        GameObject& go = GameObject::Create("Walker");
        go.GetTransform().SetPosition({0, 0.5f, 0});
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.SetSpeed(2.0f);
        // Gives the new agent a frame in the world before a test gives it orders.
        h.Step();
        return agent;
    }
    engine::testing::Harness h;
};

TEST_F(NavMeshAgentTest, PendingThenWalkingThenArrived) {
    NavMeshAgent& agent = MakeAgent();
    ASSERT_TRUE(agent.SetDestination({4, 3, 0}));
    EXPECT_TRUE(agent.PathPending());
    EXPECT_FALSE(agent.HasPath());
    h.Step();
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());

    h.StepSeconds(1.0);
    // At speed 2, one second covers 2 of the 4 units. The tolerance leaves room for about a
    // frame's walk.
    EXPECT_NEAR(agent.RemainingDistance(), 2.0f, 0.05f);
    EXPECT_NEAR(agent.Velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(agent.GetTransform().EulerAngles().y, 90.0f, 1e-3f) << "faces the way it walks";

    // 2.2 seconds would cover 4.4 units, so the agent must stop at the target and not run past it.
    h.StepSeconds(1.2);
    const glm::vec3 p = agent.GetTransform().Position();
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_EQ(p.y, 0.5f) << "keeps its own height on the ground plane";
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    EXPECT_NEAR(agent.RemainingDistance(), 0.0f, 1e-4f);
}

TEST_F(NavMeshAgentTest, StoppingDistanceAndANewDestinationMidway) {
    NavMeshAgent& agent = MakeAgent();
    agent.SetStoppingDistance(1.0f);
    agent.SetDestination({0, 0, 10});
    h.StepSeconds(1.0);
    agent.SetDestination({0, 0, -3}); // turn back
    EXPECT_TRUE(agent.PathPending());
    // From about z = 2 to -3 is 5 units; stopping 1 short leaves 4 to walk, or 2 seconds.
    h.StepSeconds(5.0);
    EXPECT_NEAR(agent.RemainingDistance(), 1.0f, 1e-3f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshAgentTest, RefusalsPauseAndWarp) {
    NavMeshAgent& agent = MakeAgent();
    // NAN has to be refused up front, as it would spread into every position computed from it.
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    agent.SetDestination({5, 0, 0});
    h.Step();
    Time::SetTimeScale(0.0f);
    h.StepSeconds(1.0);
    EXPECT_NEAR(agent.RemainingDistance(), 5.0f, 1e-4f) << "walks in scaled time";
    Time::SetTimeScale(1.0f);

    agent.Warp({1, 0, 1});
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(1, 0, 1));

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "active agent"));
}

} // namespace
