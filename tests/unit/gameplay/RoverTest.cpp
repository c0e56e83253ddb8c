// The rovers on the planet: patrolling their way points, waving at the player, pointing at a
// mission's area and going back to their rounds, through the controller the robot character calls.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "AvatarRig.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "gameplay/RoverContraller.h"
#include "gameplay/RoverRandMover.h"

namespace avatar_tests {
namespace {

using engine::Vector3;

class RoverTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        MakePlanet();
        player->transform().SetPosition({0, 0, -10});
    }

    // A rover at the origin with patrol points along a square of side 4 (speed 4 units per second).
    void MakeRover(bool active = true) {
        world.BeginBatch();
        engine::GameObject* route = world.CreateGameObject("WayPoints");
        for (Vector3 at : {Vector3{4, 0, 0}, Vector3{4, 0, 4}, Vector3{0, 0, 4}}) {
            engine::GameObject* point = world.CreateGameObject("Point");
            point->transform().SetParent(&route->transform());
            point->transform().SetPosition(at);
        }
        engine::GameObject* rover = world.CreateGameObject("Rover");
        controller = rover->AddComponent<Gameplay::RoverContraller>();
        controller->isActive = active;
        agent = rover->AddComponent<engine::NavAgent>();
        agent->speed = 4;
        agent->angularSpeed = 720;
        mover = rover->AddComponent<Gameplay::RoverRandMover>();
        mover->wayPoints = route;
        engine::GameObject* model = world.CreateGameObject("Model");
        model->transform().SetParent(&rover->transform());
        animator = model->AddComponent<engine::Animator>();
        world.EndBatch();
        Frames(1);
    }
    Vector3 At() const { return mover->transform().position(); }
    // The pose bools in the order isMoving, Wave, Point.
    std::tuple<bool, bool, bool> Pose() const {
        return {animator->GetBool("isMoving"), animator->GetBool("Wave"), animator->GetBool("Point")};
    }
    float FacingAngleTo(Vector3 target) const {
        Vector3 to = target - At();
        to.y = 0;
        return Vector3::Angle(mover->transform().forward(), to);
    }

    Gameplay::RoverContraller* controller = nullptr;
    Gameplay::RoverRandMover* mover = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(RoverTest, PatrolsItsPointsInOrderAndStartsAgainAfterTheLast) {
    MakeRover();
    EXPECT_EQ(controller->mover.Get(), mover);
    const Vector3 route[] = {{4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    // The points it comes within reach of, in order, over nine seconds.
    std::vector<int> reached;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        Frames(1);
        for (int i = 0; i < 3; ++i)
            if (Vector3::Distance(At(), route[i]) < mover->mimWayPointDistance && (reached.empty() || reached.back() != i))
                reached.push_back(i);
        EXPECT_EQ(Pose(), std::make_tuple(true, false, false));
    }
    ASSERT_GE(reached.size(), 7u);  // a round of about 12 units at 4 a second
    for (size_t i = 0; i < reached.size(); ++i) EXPECT_EQ(reached[i], int(i % 3)) << i;
}

TEST_F(RoverTest, AWavingRoverStandsAtItsWavePointFollowsThePlayerAndThenResumesItsRound) {
    MakeRover();
    Frames(30);  // half a second: on its way to the first point
    const int heading = mover->targetWayPointIndex;
    controller->Wave({-3, 0, 2});
    EXPECT_EQ(At(), Vector3(-3, 0, 2));
    Frames(180);
    EXPECT_EQ(At(), Vector3(-3, 0, 2));
    EXPECT_TRUE(agent->isStopped);
    EXPECT_LT(FacingAngleTo(player->transform().position()), 1.0f);
    EXPECT_EQ(Pose(), std::make_tuple(false, true, false));

    player->transform().SetPosition({10, 0, 2});  // the player walks round: the rover turns with it
    Frames(180);
    EXPECT_LT(FacingAngleTo({10, 0, 2}), 1.0f);
    EXPECT_EQ(At(), Vector3(-3, 0, 2));

    controller->QuestCompleted();
    EXPECT_EQ(Pose(), std::make_tuple(false, false, false));
    Frames(1);
    EXPECT_FALSE(agent->isStopped);
    EXPECT_EQ(mover->targetWayPointIndex, heading);
    EXPECT_EQ(agent->destination(), Vector3(4, 0, 0));
    EXPECT_EQ(Pose(), std::make_tuple(true, false, false));
    Frames(120);
    EXPECT_NE(At(), Vector3(-3, 0, 2));
}

TEST_F(RoverTest, PointingTurnsTowardsTheAreaAndWinsOverWaving) {
    MakeRover();
    engine::GameObject* area = world.CreateGameObject("QuestArea");
    area->transform().SetPosition({-20, 0, 0});
    controller->Wave({0, 0, 0});
    controller->PointAtTarget(&area->transform());
    Frames(180);
    EXPECT_LT(FacingAngleTo({-20, 0, 0}), 1.0f);
    EXPECT_EQ(Pose(), std::make_tuple(false, false, true));
    EXPECT_EQ(At(), Vector3(0, 0, 0));

    controller->QuestCompleted();
    Frames(1);
    EXPECT_FALSE(mover->isPointing);
    EXPECT_EQ(Pose(), std::make_tuple(true, false, false));
}

TEST_F(RoverTest, AnInactiveRoverOrOneWithoutPointsStandsStill) {
    MakeRover(false);
    Frames(60);
    EXPECT_EQ(At(), Vector3(0, 0, 0));

    world.BeginBatch();
    engine::GameObject* lone = world.CreateGameObject("LoneRover");
    lone->AddComponent<engine::NavAgent>();
    lone->AddComponent<Gameplay::RoverContraller>();
    lone->AddComponent<Gameplay::RoverRandMover>();  // no patrol points
    world.EndBatch();
    Frames(60);
    EXPECT_EQ(lone->transform().position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace avatar_tests
