// The drone of online level 4, flown through the planet HUD's joystick and turning area: the
// climb, flying at its height inside its rectangle, lifting, dropping and flying home.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "AvatarRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/DroneController.h"
#include "gameplay/DroneInteractive.h"

namespace avatar_tests {
namespace {

using engine::Vector2;
using engine::Vector3;
using Managers::ControlObject;

// Flies a hand-built drone with simulated touches and checks its height, position, callbacks and
// who holds the joystick. SetUp builds the planet and then the drone, whose root carries the
// position while its Body child carries the heading. Most tests call Launch first, because
// steering works only once the climb is over, then use Push and FaceBody to fly or start a lift,
// drop or return. Those manoeuvres run over simulated seconds, so the checks are placed just
// before and just after the moments when something should change. The pad tests launch through a
// DroneInteractive instead, the last of them with the shipped prefabs.
class DroneTest : public AvatarRig {
protected:
    // The planet comes first because the tests launch the drone with its player and steer it
    // through its HUD. The batch lets the drone's references be filled in before it starts, and
    // the closing frame runs that start.
    void SetUp() override {
        AvatarRig::SetUp();
        MakePlanet();
        world.BeginBatch();
        engine::GameObject* root = world.CreateGameObject("Drone");
        root->transform().SetPosition({0, 0.5f, 0});
        drone = root->AddComponent<Gameplay::DroneController>();
        // Without gravity nothing pulls the drone down, so the tests can expect it at exactly its
        // flying height.
        root->AddComponent<engine::Rigidbody>()->useGravity = false;
        drone->colider = root->AddComponent<engine::BoxCollider>();
        drone->body = Child(root, "Body");
        // The hold point sits under the body, half a unit below it, so a carried item turns with
        // the heading.
        drone->HoldPos = Child(drone->body.Get(), "HoldPos");
        drone->HoldPos->transform().SetLocalPosition({0, -0.5f, 0});
        engine::GameObject* camera = Child(root, "vCam-Drone");
        drone->vCamDrone = camera->AddComponent<engine::VirtualCamera>();
        // The drone's camera starts switched off; launching must turn it on.
        camera->SetActive(false);
        // The flying rectangle runs from -5 to 5 on both axes, and the start positions and
        // distances in the tests are chosen around it.
        drone->xMin = drone->zMin = -5;
        drone->xMax = drone->zMax = 5;
        world.EndBatch();
        Frames(1);
    }
    // Passing false keeps the local pose, so the child lands on its parent rather than keeping its
    // old place in the world.
    engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = world.CreateGameObject(name);
        child->transform().SetParent(&parent->transform(), false);
        return child;
    }
    // Launches the drone and waits out the climb and the settling half second.
    void Launch() {
        // The climb takes one second and the settling half a second, so 1.6 s leaves a small
        // margin.
        drone->StartControl(player);
        testing_support::StepSeconds(world, 1.6);
    }
    Vector2 Stick() { return ScreenCentre("Controls/JoystickArea"); }
    // The finger first rests on the stick's centre for a frame and is then dragged by the offset:
    // 108 is full deflection, 54 half. The lift and last frame release the stick before the caller
    // checks anything, so the flight may last slightly longer than the seconds given.
    void Push(Vector2 offset, float seconds) {
        touch.TouchAt(0, Stick());
        Frames(1);
        touch.TouchAt(0, Stick() + offset);
        testing_support::StepSeconds(world, seconds);
        touch.Lift(0);
        Frames(1);
    }
    // Turns the body alone, since flight follows the body's heading and not the root's.
    void FaceBody(float yaw) { drone->body->transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0)); }
    Vector3 At() const { return drone->transform().position(); }

    Gameplay::DroneController* drone = nullptr;
};

TEST_F(DroneTest, LaunchingClimbsToTheFlyingHeightAndHandsTheJoystickToTheDrone) {
    drone->StartControl(player);
    EXPECT_EQ(player->GetDrone(), drone);
    EXPECT_EQ(hud->ControllingObject(), ControlObject::Drone);
    EXPECT_TRUE(drone->vCamDrone->gameObject().activeSelf());
    EXPECT_EQ(LiveCamera(), drone->vCamDrone.Get());
    EXPECT_TRUE(drone->elevating);
    // The collider stays off during the climb and must be back on after the settling time.
    EXPECT_FALSE(drone->colider->enabled);
    testing_support::StepSeconds(world, 0.5);
    // The climb is linear from 0.5 to 9 in one second, so half a second gives 0.5 + 4.25 = 4.75.
    EXPECT_NEAR(At().y, 0.5f + 8.5f * 0.5f, 0.2f);  // halfway up
    Push({0, 108}, 0.3f);                           // steering during the climb does nothing
    EXPECT_EQ(At().x, 0);
    EXPECT_EQ(At().z, 0);
    // Together with the earlier half second and the push, about 1.4 s have passed, so the climb
    // has ended. The height must then equal reqHighest exactly, not merely come close.
    testing_support::StepSeconds(world, 0.6);
    EXPECT_FALSE(drone->elevating);
    EXPECT_EQ(At().y, drone->reqHighest);
    EXPECT_TRUE(log.Contains("elevating DoneDrone"));
    testing_support::StepSeconds(world, 0.5);
    EXPECT_TRUE(drone->colider->enabled);
}

TEST_F(DroneTest, ItFliesAlongItsBodyAtItsSpeedAndBackwardsAtHalf) {
    Launch();
    const struct {
        Vector2 push;
        float yaw;
        Vector3 perSecond;
    } cases[] = {
        {{0, 108}, 0, {0, 0, 7}},       // full forward along the body
        {{0, 54}, 90, {3.5f, 0, 0}},    // half deflection, turned right
        {{0, -108}, 0, {0, 0, -3.5f}},  // pulled back: backwards at half speed
        {{108, 0}, 0, {0, 0, 0}},       // sideways moves nothing
    };
    for (const auto& c : cases) {
        // Each case restarts from the centre. Half a second at full speed covers 3.5 units, which
        // stays inside the rectangle, so no edge can distort the measurement.
        drone->transform().SetPosition({0, drone->reqHighest, 0});
        FaceBody(c.yaw);
        Push(c.push, 0.5f);
        const Vector3 moved = At() - Vector3{0, drone->reqHighest, 0};
        // For the second case half deflection gives 3.5 units a second, so 1.75 units along x
        // after half a second. The tolerance absorbs about one extra frame of flight.
        EXPECT_NEAR(moved.x, c.perSecond.x * 0.5f, 0.15f) << c.push.x << "," << c.push.y;
        EXPECT_NEAR(moved.z, c.perSecond.z * 0.5f, 0.15f) << c.push.x << "," << c.push.y;
        EXPECT_EQ(At().y, drone->reqHighest);
    }
}

TEST_F(DroneTest, PushingPastAnEdgeKeepsItOnTheEdgeAtTheFlyingHeight) {
    Launch();
    const struct {
        float yaw;
        Vector3 start;
        Vector3 end;
    } edges[] = {
        {0, {2, 9, 1}, {2, 9, 5}},       // north: z stops at zMax
        {180, {-3, 9, 1}, {-3, 9, -5}},  // south
        {90, {1, 9, 4}, {5, 9, 4}},      // east
        {270, {1, 9, -2}, {-5, 9, -2}},  // west
        {45, {0, 9, 0}, {5, 9, 5}},      // into the corner
    };
    for (const auto& e : edges) {
        // The starts lie inside the rectangle at height 9, the flying height. The coordinate along
        // the edge must survive: heading north from x = 2 ends at x = 2, z = 5.
        drone->transform().SetPosition(e.start);
        FaceBody(e.yaw);
        Push({0, 108}, 2.5f);  // 17 units of flight: far past every edge
        // On the diagonal the flight would cover about 12 units on each axis, so x and z must both
        // be stopped at 5.
        EXPECT_NEAR(At().x, e.end.x, 1e-3f) << e.yaw;
        EXPECT_NEAR(At().z, e.end.z, 1e-3f) << e.yaw;
        EXPECT_EQ(At().y, drone->reqHighest) << e.yaw;
        // Any speed left after the stop would carry the drone on once the stick is released.
        EXPECT_EQ(drone->rb->velocity, Vector3::zero);
    }
}

TEST_F(DroneTest, TheTurningAreaTurnsTheDroneAndNotTheRobot) {
    Launch();
    const Vector2 press = ScreenCentre("Controls/RotatorArea");
    const float width = HudChild("Controls/RotatorArea")->GetComponent<engine::RectTransform>()->rect().width;
    // Taken before the drag and compared exactly afterwards, so even a slight turn of the robot
    // fails the test.
    const float robotYaw = Body().rotation().eulerAngles().y;
    touch.TouchAt(1, press);
    Frames(1);
    // The finger is held an eighth of the area's width from where it pressed. Turning builds up
    // from that distance frame by frame, although the finger no longer moves.
    touch.TouchAt(1, press + Vector2{width / 8, 0});
    Frames(10);
    touch.Lift(1);
    Frames(1);
    // The factor 0.125 is the drag as a share of the width, applied with a step of 0.02 in ten
    // frames, which gives rotSpeed / 40 degrees.
    EXPECT_NEAR(drone->body->transform().rotation().eulerAngles().y, drone->rotSpeed * 0.125f * 0.02f * 10, 0.05f);
    EXPECT_EQ(Body().rotation().eulerAngles().y, robotYaw);
}

TEST_F(DroneTest, LiftingGoesDownForTheItemAndBringsItUpAtTheHoldPoint) {
    Launch();
    engine::GameObject* item = world.CreateGameObject("Item");
    item->transform().SetPosition({1, 0, 1});
    int done = 0;
    // The lift takes one second down and one up. The callback belongs to the end of the climb, so
    // the counter must still be 0 when the item is already held.
    drone->OnlineCarry(item, [&] { ++done; });
    // The flag covers the way down as well as the way up, and steering is ignored while it is set.
    EXPECT_TRUE(drone->elevating);
    testing_support::StepSeconds(world, 0.5);
    Push({0, 108}, 0.2f);  // no steering on the way down
    EXPECT_EQ(At().x, 0);
    testing_support::StepSeconds(world, 0.3);  // 1.03 s: down, and just climbing again
    EXPECT_NEAR(At().y, Gameplay::DroneController::kWorkHeight, 0.25f);
    EXPECT_TRUE(drone->Carrying());
    EXPECT_EQ(item->transform().parent(), &drone->HoldPos->transform());
    // The item started at (1, 0, 1) while the drone stayed at x = 0, so the item is brought to the
    // hold point rather than the drone to the item.
    EXPECT_EQ(item->transform().position(), drone->HoldPos->transform().position());
    EXPECT_EQ(done, 0);
    testing_support::StepSeconds(world, 1.0);
    EXPECT_EQ(At().y, drone->reqHighest);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(drone->elevating);
    EXPECT_EQ(drone->GetCarriedObj(), item);
}

TEST_F(DroneTest, DroppingPutsTheItemInHalfwayAndClimbsBack) {
    Launch();
    engine::GameObject* item = world.CreateGameObject("Item");
    // The callback may be null when nobody waits for the lift to end.
    drone->OnlineCarry(item, nullptr);
    testing_support::StepSeconds(world, 2.6);
    int dropped = 0, done = 0;
    // The first counter belongs to the bottom of the flight and the second to the return to flying
    // height, so they must rise about a second apart.
    drone->Drop(
        nullptr, [&] { ++dropped; }, [&] { ++done; });
    // The drone stops counting as carrying as soon as the drop begins, a second before the item is
    // put in.
    EXPECT_FALSE(drone->Carrying());
    testing_support::StepSeconds(world, 0.5);
    Push({0, 108}, 0.2f);  // no steering on the way down either
    EXPECT_EQ(At().x, 0);
    EXPECT_EQ(dropped, 0);
    testing_support::StepSeconds(world, 0.3);
    EXPECT_EQ(dropped, 1);
    EXPECT_NEAR(At().y, Gameplay::DroneController::kWorkHeight, 0.25f);
    testing_support::StepSeconds(world, 1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(At().y, drone->reqHighest);
}

TEST_F(DroneTest, FlyingHomeLandsAndGivesTheJoystickBackToTheRobot) {
    Launch();
    drone->BackToPlayer();
    testing_support::StepSeconds(world, 1.05);
    EXPECT_FALSE(drone->gameObject().activeSelf());
    // Checked on its own because switching off the drone leaves the camera's own active flag
    // untouched, and a later launch would find it still on.
    EXPECT_FALSE(drone->vCamDrone->gameObject().activeSelf());
    EXPECT_EQ(hud->ControllingObject(), ControlObject::Player);
    EXPECT_EQ(LiveCamera(), player->vCamPlayer());
    // The joystick drives the robot again.
    const Vector3 start = player->transform().position();
    Push({0, 108}, 0.5f);
    EXPECT_GT(Vector3::Distance(player->transform().position(), start), 1.0f);
}

TEST_F(DroneTest, ThePadOffersItselfToTheRobotWithoutADroneAndLaunchesIt) {
    world.BeginBatch();
    engine::GameObject* padObject = world.CreateGameObject("DronePad");
    // The pad stands well away from the robot, so the button stays hidden until the player is
    // moved into its box.
    padObject->transform().SetPosition({20, 0, 20});
    auto* volume = padObject->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {3, 3, 3};
    auto* pad = padObject->AddComponent<Gameplay::DroneInteractive>();
    pad->Drone = drone;
    world.EndBatch();
    Frames(1);
    const auto offered = [&] { return hud->interactButton->gameObject().activeSelf(); };
    EXPECT_FALSE(offered());
    player->transform().SetPosition({20, 0, 20});
    Frames(3);
    ASSERT_TRUE(offered());

    hud->interactButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains("Fly"));
    EXPECT_FALSE(pad->canInteract);
    EXPECT_EQ(player->GetDrone(), drone);
    EXPECT_EQ(hud->ControllingObject(), ControlObject::Drone);
    // Slightly more than the one-second climb, enough to reach the height but not to wait for the
    // settling time.
    testing_support::StepSeconds(world, 1.1);
    EXPECT_EQ(At().y, drone->reqHighest);

    // Walking out and in again offers nothing: the robot has its drone.
    player->transform().SetPosition({40, 0, 40});
    Frames(3);
    // Launching had switched the pad off. It is switched on again so that only the drone the
    // player already has can keep the button hidden.
    pad->canInteract = true;
    player->transform().SetPosition({20, 0, 20});
    Frames(3);
    EXPECT_FALSE(offered());
}

TEST_F(DroneTest, ThePartnersLaunchPutsThePadAwayHere) {
    engine::GameObject* padObject = world.CreateGameObject("DronePad");
    auto* pad = padObject->AddComponent<Gameplay::DroneInteractive>();
    pad->Drone = drone;
    Frames(1);
    pad->Fly();  // no partner robot in this room: nothing flies, the pad still goes
    EXPECT_TRUE(log.Contains("OtherFly"));
    EXPECT_FALSE(padObject->activeSelf());
    // The partner's launch must leave this player's own state alone: the joystick stays with the
    // robot and no drone is assigned.
    EXPECT_EQ(hud->ControllingObject(), ControlObject::Player);
    EXPECT_EQ(player->GetDrone(), nullptr);
}

// The shipped pad with its drone, as a level places it: pressed, its drone climbs and flies.
TEST_F(DroneTest, TheShippedPadLaunchesItsDrone) {
    // The prefabs are copied in before Instantiate looks for them. The target folder must exist
    // and hold neither file, since copy_file with default options fails otherwise.
    const std::filesystem::path shipped = MARVOLT_SOURCE_ASSETS;
    for (const char* file : {"prefabs/robots/Drone.json", "prefabs/robots/DronePad.json"})
        std::filesystem::copy_file(shipped / file, assetsFolder.Path() / file);
    // Emptied so that the loop below sees only what loading the station and its first frame
    // logged; a single warning or error fails the test.
    log.Clear();
    engine::GameObject* station =
        engine::Instantiate("prefabs/robots/DronePad", Vector3{-20, 0, 20}, engine::Quaternion::identity);
    ASSERT_NE(station, nullptr);
    Frames(1);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    auto* shippedDrone = station->GetComponentInChildren<Gameplay::DroneController>();
    ASSERT_NE(shippedDrone, nullptr);
    EXPECT_TRUE(shippedDrone->gameObject().CompareTag("Drone"));
    player->transform().SetPosition({-20, 0, 20});
    Frames(3);
    ASSERT_TRUE(hud->interactButton->gameObject().activeSelf());
    hud->interactButton->onClick.Invoke();
    testing_support::StepSeconds(world, 1.6);
    EXPECT_EQ(player->GetDrone(), shippedDrone);
    EXPECT_EQ(shippedDrone->transform().position().y, shippedDrone->reqHighest);
    EXPECT_EQ(LiveCamera(), shippedDrone->vCamDrone.Get());
    const Vector3 start = shippedDrone->transform().position();
    Push({0, 108}, 0.5f);
    // Only a minimum distance is asked for, so the check does not depend on which way the shipped
    // drone faces.
    EXPECT_GT(Vector3::Distance(shippedDrone->transform().position(), start), 2.0f);
}

}  // namespace
}  // namespace avatar_tests
