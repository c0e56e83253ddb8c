/*
 * Checks how Rigidbody and CharacterController move and collide. The two fixtures differ in
 * timing: bodies change only in physics steps, so the Bodies tests advance the world frame by
 * frame, while a controller moves at once inside Move, and the Controller tests never tick.
 * Expected positions come from simple sums over the step length, the radii and the faces of the
 * boxes.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/World.h"
#include "support/Frames.h"

using namespace engine;

namespace {

// Equal to one physics step, so Steps(n) runs n of them and 50 make one second.
constexpr float kStep = 0.02f;

class Bodies : public ::testing::Test {
protected:
    // A floor whose top is at y = 0.
    void MakeFloor() {
        GameObject* floor = world.CreateGameObject("floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    }
    // Gravity acts on the new body unless the test switches it off or makes the body kinematic.
    Rigidbody* MakeBall(Vector3 at) {
        GameObject* ball = world.CreateGameObject("ball");
        ball->transform().SetPosition(at);
        ball->AddComponent<SphereCollider>()->radius = 0.5f;
        return ball->AddComponent<Rigidbody>();
    }
    void Steps(int n) { testing_support::StepFrames(world, n, kStep); }

    World world;
};

TEST_F(Bodies, AFallingBodyFollowsGravityStepByStep) {
    Rigidbody* ball = MakeBall({0, 10, 0});
    Steps(50);  // one second: semi-implicit Euler gives g * dt^2 * n(n+1)/2
    // Each step changes the velocity first and then moves by the new velocity. The fall is 9.81 *
    // 0.0004 * 1275 = 5.003, which puts the ball at about 4.997; the exact parabola would give
    // 5.095, far outside the tolerance.
    const float expected = 10 - 9.81f * kStep * kStep * 50 * 51 / 2;
    EXPECT_NEAR(ball->position().y, expected, 1e-3f);
    EXPECT_NEAR(ball->velocity.y, -9.81f, 1e-3f);
}

TEST_F(Bodies, ABodyComesToRestOnTheFloor) {
    MakeFloor();
    Rigidbody* ball = MakeBall({0, 3, 0});
    Steps(150);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);  // its radius above the floor's top
    // One step of gravity adds 9.81 * 0.02 = 0.196, which is why the limit is 0.25 and not close
    // to zero.
    EXPECT_NEAR(ball->velocity.y, 0, 0.25f);        // the last step's gravity, nothing more
}

TEST_F(Bodies, FrozenAxesAndKinematicBodiesIgnoreGravityAndVelocity) {
    Rigidbody* held = MakeBall({0, 5, 0});
    held->constraints = RigidbodyConstraints::FreezePositionY;
    // The upward part must have no effect, while the x part carries the body 1 unit in the second
    // that follows.
    held->velocity = {1, 1, 0};
    Rigidbody* carried = MakeBall({10, 5, 0});
    carried->isKinematic = true;
    carried->velocity = {1, 0, 0};
    Steps(50);
    EXPECT_NEAR(held->position().y, 5, 1e-5f);
    EXPECT_NEAR(held->position().x, 1, 1e-3f);  // x stays free
    // Compared exactly, because a kinematic body must not drift at all; its velocity alone would
    // have taken it to x = 11.
    EXPECT_EQ(carried->position(), Vector3(10, 5, 0));
}

TEST_F(Bodies, FrozenRotationKeepsTheBodyUpright) {
    Rigidbody* spinner = MakeBall({0, 0, 0});
    spinner->useGravity = false;
    // Without drag the spin stays at 90 degrees per second, so 50 steps make a quarter turn.
    spinner->angularDrag = 0;
    spinner->angularVelocity = {0, 90, 0};  // degrees per second about y
    Rigidbody* locked = MakeBall({5, 0, 0});
    locked->useGravity = false;
    locked->angularVelocity = {0, 90, 0};
    locked->constraints = RigidbodyConstraints::FreezeRotation;
    Steps(50);
    EXPECT_NEAR(Quaternion::Angle(spinner->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.1f);
    EXPECT_EQ(locked->rotation(), Quaternion::identity);
}

TEST_F(Bodies, MovePositionTakesEffectAtTheNextPhysicsStep) {
    Rigidbody* body = MakeBall({0, 0, 0});
    body->isKinematic = true;
    body->MovePosition({3, 0, 0});
    EXPECT_EQ(body->position(), Vector3::zero);
    world.Tick(0.01f);  // no step yet
    EXPECT_EQ(body->position(), Vector3::zero);
    // The two ticks of 0.01 add up to one step of 0.02, and only then is the requested position
    // taken.
    world.Tick(0.01f);
    EXPECT_EQ(body->position(), Vector3(3, 0, 0));
}

TEST_F(Bodies, ABodyIsPushedOutOfASolidButNotOutOfATrigger) {
    GameObject* wall = world.CreateGameObject("wall");
    wall->AddComponent<BoxCollider>()->size = {1, 10, 10};
    GameObject* zone = world.CreateGameObject("zone");
    zone->transform().SetPosition({20, 0, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    // Turning gravity off keeps the motion on the x axis, so the push out of the wall is all that
    // the test sees.
    Rigidbody* intoWall = MakeBall({0.8f, 0, 0});  // overlaps the wall's face at x = 0.5 by 0.2
    intoWall->useGravity = false;
    intoWall->velocity = {-1, 0, 0};
    Rigidbody* intoZone = MakeBall({20, 0, 0});
    intoZone->useGravity = false;
    Steps(1);
    // The ball's centre ends one radius from the face, 0.5 + 0.5, even though its velocity would
    // have carried it 0.02 deeper during the step.
    EXPECT_NEAR(intoWall->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(intoWall->velocity.x, 0, 1e-5f);  // its motion into the wall is gone
    EXPECT_EQ(intoZone->position(), Vector3(20, 0, 0));
}

class Controller : public ::testing::Test {
protected:
    // The capsule is centred on the object, so with a height of 2 an object at y = 1 has its feet
    // at y = 0.
    CharacterController* MakeWalker(Vector3 at) {
        GameObject* walker = world.CreateGameObject("walker");
        walker->transform().SetPosition(at);
        auto* c = walker->AddComponent<CharacterController>();
        c->radius = 0.5f;
        c->height = 2;
        return c;
    }
    World world;
};

TEST_F(Controller, WalksFreelyWithoutObstacles) {
    CharacterController* walker = MakeWalker({0, 1, 0});
    // Move applies just the given displacement, with no gravity of its own, so the height stays at
    // 1.
    EXPECT_EQ(walker->Move({2, 0, 3}), CollisionFlags::None);
    EXPECT_EQ(walker->transform().position(), Vector3(2, 1, 3));
}

TEST_F(Controller, StopsAtAWallAndSlidesAlongIt) {
    GameObject* wall = world.CreateGameObject("wall");
    wall->transform().SetPosition({3, 1, 0});
    wall->AddComponent<BoxCollider>()->size = {1, 4, 20};  // its face at x = 2.5
    CharacterController* walker = MakeWalker({0, 1, 0});
    const CollisionFlags flags = walker->Move({4, 0, 1});  // into the wall and along it
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    // The wall takes only the part of the move that goes into it. The centre stops one radius
    // before the face, 2.5 - 0.5 = 2, and the full 1 along z remains.
    EXPECT_NEAR(walker->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(walker->transform().position().z, 1.0f, 1e-3f);
    EXPECT_FALSE(walker->isGrounded());
}

TEST_F(Controller, StandsOnTheFloorAndPassesThroughTriggers) {
    GameObject* floor = world.CreateGameObject("floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    GameObject* zone = world.CreateGameObject("zone");
    zone->transform().SetPosition({0, 1, 2});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    CharacterController* walker = MakeWalker({0, 1, 0});  // its feet on the floor's top
    walker->Move({0, -0.3f, 2});                           // into the floor, into the trigger
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(walker->transform().position().y, 1.0f, 1e-3f);
    // The zone's near face is at z = 1.5, so a solid box there would have stopped the walker at z
    // = 1. Reaching 2 shows that the trigger did not count, while the floor still held the height
    // at 1.
    EXPECT_NEAR(walker->transform().position().z, 2.0f, 1e-3f);
}

TEST_F(Controller, AnInactiveControllerMovesWithoutColliding) {
    GameObject* wall = world.CreateGameObject("wall");
    wall->AddComponent<BoxCollider>()->size = {1, 10, 10};
    CharacterController* walker = MakeWalker({-3, 0, 0});
    // Only the component is switched off. Move still shifts the object, right into the middle of
    // the wall, where a colliding walker would have stopped at x = -1.
    walker->enabled = false;
    walker->Move({3, 0, 0});
    EXPECT_EQ(walker->transform().position(), Vector3::zero);
}

}  // namespace
