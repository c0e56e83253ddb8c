/*
 * Checks how a navigation agent moves by stepping a world in fixed 0.1 s frames and comparing its
 * position with values worked out by hand. The fixture gives each agent a speed of 2, so a walking
 * agent covers 0.2 units a frame, and the expected distances follow from that. A test places an
 * agent, sets its destination and then runs frames, since movement happens only as the world
 * steps. The last test needs no world: it makes the component through the registry and reads its
 * fields from JSON.
 */
#include <gtest/gtest.h>

#include "engine/data/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/runtime/World.h"
#include "support/Frames.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.1f;

class Agents : public ::testing::Test {
protected:
    NavAgent* MakeAgent(Vector3 at) {
        GameObject* rover = world.CreateGameObject("rover");
        rover->transform().SetPosition(at);
        NavAgent* agent = rover->AddComponent<NavAgent>();
        agent->speed = 2;
        return agent;
    }
    void Frames(int n) { testing_support::StepFrames(world, n, kFrame); }
    World world;
};

TEST_F(Agents, WalksStraightToTheDestinationAtItsSpeedKeepingItsHeight) {
    NavAgent* agent = MakeAgent({0, 1, 0});
    agent->SetDestination({10, 5, 0});  // the destination's height is not the agent's business
    Frames(1);                          // the first frame runs Start; Update moves it too
    EXPECT_NEAR(agent->transform().position().x, 0.2f, 1e-4f);
    // With the first frame this makes 25: 25 * 0.1 s * 2 = 5 units, exactly half way.
    Frames(24);
    EXPECT_NEAR(agent->transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(agent->transform().position().y, 1.0f, 1e-6f);
    EXPECT_NEAR(agent->remainingDistance(), 5.0f, 1e-3f);
    EXPECT_NEAR(agent->velocity().x, 2.0f, 1e-3f);
    // The 65 frames so far would cover 13 units at full speed, 3 more than the walk, so the last
    // step must be clamped.
    Frames(40);
    EXPECT_EQ(agent->transform().position(), Vector3(10, 1, 0));  // arrives, never overshoots
    EXPECT_EQ(agent->velocity(), Vector3::zero);
}

TEST_F(Agents, StopsAtTheStoppingDistanceAndFacesWhereItWent) {
    NavAgent* agent = MakeAgent({0, 0, 0});
    agent->stoppingDistance = 1.5f;
    agent->angularSpeed = 1000;
    agent->SetDestination({0, 0, -10});
    // The walk is 8.5 units, about 43 frames, so the agent has long settled when it is checked.
    Frames(100);
    EXPECT_NEAR(agent->transform().position().z, -8.5f, 1e-3f);
    EXPECT_NEAR(agent->remainingDistance(), 1.5f, 1e-3f);
    EXPECT_EQ(agent->transform().forward(), Vector3::back);
}

TEST_F(Agents, IsStoppedPausesTheWalkAndKeepsTheDestination) {
    NavAgent* agent = MakeAgent({0, 0, 0});
    agent->SetDestination({10, 0, 0});
    Frames(5);
    const Vector3 paused = agent->transform().position();
    agent->isStopped = true;
    Frames(5);
    EXPECT_EQ(agent->transform().position(), paused);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    Frames(5);
    EXPECT_NEAR(agent->transform().position().x, paused.x + 1.0f, 1e-3f);
}

TEST_F(Agents, WithoutADestinationItStandsStill) {
    NavAgent* agent = MakeAgent({1, 0, 1});
    Frames(5);
    EXPECT_EQ(agent->transform().position(), Vector3(1, 0, 1));
    EXPECT_EQ(agent->remainingDistance(), 0);
    agent->SetDestination({5, 0, 1});
    // The path is dropped before a frame has run, so the agent must not take even one step.
    agent->ResetPath();
    Frames(5);
    EXPECT_EQ(agent->transform().position(), Vector3(1, 0, 1));
    EXPECT_FALSE(agent->hasPath());
}

TEST(NavAgentFields, SceneFilesSetTheAgentsTuning) {
    const auto* type = ComponentRegistry::Find("NavAgent");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Component> made = type->create();
    ReadContext ctx;
    ASSERT_TRUE(type->read(Json::parse(R"({"speed":1.5,"stoppingDistance":0.5})"), *made, ctx));
    // The cast to a reference throws if the registry made some other type, so a wrong factory
    // fails the test here.
    EXPECT_FLOAT_EQ(dynamic_cast<NavAgent&>(*made).speed, 1.5f);
    EXPECT_FLOAT_EQ(dynamic_cast<NavAgent&>(*made).stoppingDistance, 0.5f);
}

}  // namespace
