/*
 * Checks how virtual cameras steer the real one and how a Camera maps between world and viewport.
 * Among the enabled virtual cameras of a world, the one with the highest priority is live. On each
 * frame the CameraBrain takes its pose and field of view and gives them to the Camera on the same
 * object, blending when the live camera changes. Tests therefore set up targets and priorities
 * first, step frames, and then read the real camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/runtime/World.h"
#include "support/Frames.h"

using namespace engine;

namespace {

// A world with a tagged main camera, its brain and a player object. A blend time of 0 makes every
// switch an immediate cut, so poses can be checked after one frame; the blending test sets its own
// time.
class Rig : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* main = world.CreateGameObject("Main Camera");
        main->tag = "MainCamera";
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        brain->blendSeconds = 0;
        player = world.CreateGameObject("Player");
    }
    // The priority is set after the component is already enabled, so the choice of the live camera
    // has to use the current value and not one noted on enabling.
    VirtualCamera* MakeVirtual(const char* name, int priority, Vector3 at = {}) {
        GameObject* o = world.CreateGameObject(name);
        o->transform().SetPosition(at);
        auto* v = o->AddComponent<VirtualCamera>();
        v->priority = priority;
        return v;
    }
    // Asks for the live camera directly, so priority tests need no frame in between.
    std::string Live() {
        VirtualCamera* v = VirtualCamera::LiveOf(world);
        return v ? v->gameObject().name : "none";
    }
    void Frames(int n, float dt = 0.02f) { testing_support::StepFrames(world, n, dt); }

    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    GameObject* player = nullptr;
};

TEST_F(Rig, TheHighestPriorityActiveCameraIsLive) {
    EXPECT_EQ(Live(), "none");
    MakeVirtual("vCam-Player", 10);
    VirtualCamera* carry = MakeVirtual("vCam-Carry", 20);
    VirtualCamera* top = MakeVirtual("vCam-Top", 30);
    // Though it has the highest priority, a camera on an inactive object is passed over.
    top->gameObject().SetActive(false);
    EXPECT_EQ(Live(), "vCam-Carry");
    top->gameObject().SetActive(true);
    EXPECT_EQ(Live(), "vCam-Top");
    // One camera is ruled out by disabling its component, the other through its object; either
    // must be enough.
    top->SetEnabled(false);
    carry->gameObject().SetActive(false);
    EXPECT_EQ(Live(), "vCam-Player");
    Destroy(&top->gameObject());
    Frames(1);
    EXPECT_EQ(Live(), "vCam-Player");
}

TEST_F(Rig, OnATieTheCameraEnabledLastWins) {
    VirtualCamera* a = MakeVirtual("a", 10);
    MakeVirtual("b", 10);
    // Equal priorities fall to the camera enabled last. At first that is b, made second; switching
    // a off and on again moves it ahead.
    EXPECT_EQ(Live(), "b");
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Live(), "a");
}

TEST_F(Rig, CamerasOfAnotherWorldAreNotConsidered) {
    MakeVirtual("here", 1);
    {
        World other;
        other.CreateGameObject("there")->AddComponent<VirtualCamera>()->priority = 100;
        EXPECT_EQ(Live(), "here");
    }
    EXPECT_EQ(Camera::MainOf(world), camera);
}

TEST_F(Rig, TheBrainMovesTheCameraToTheLiveCameraAfterGameCodeMoves) {
    VirtualCamera* follow = MakeVirtual("vCam-Player", 10);
    follow->SetFollow(&player->transform());
    follow->SetLookAt(&player->transform());
    follow->followOffset = {0, 3, -6};
    follow->fieldOfView = 40;
    // The player moves after the virtual camera is set up, and one frame must already show it: (5,
    // 0, 5) + (0, 3, -6) = (5, 3, -1).
    player->transform().SetPosition({5, 0, 5});
    Frames(1);
    EXPECT_EQ(camera->transform().position(), Vector3(5, 3, -1));
    // The direction from the camera at (5, 3, -1) to the player at (5, 0, 5).
    EXPECT_EQ(camera->transform().forward(), Vector3(0, -3, 6).Normalized());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
}

TEST_F(Rig, AnOffsetLockedToTheTargetTurnsWithItsHeadingOnly) {
    VirtualCamera* follow = MakeVirtual("vCam-Player", 10);
    follow->SetFollow(&player->transform());
    follow->followOffset = {0, 2, -4};
    follow->binding = CameraBinding::LockToTargetWithWorldUp;
    // The heading of 90 degrees turns the offset (0, 2, -4) into (-4, 2, 0). If the tilt of 30
    // degrees were applied too, the camera's height would change.
    player->transform().SetRotation(Quaternion::Euler(30, 90, 0));  // facing +x, nose down
    Frames(1);
    EXPECT_EQ(camera->transform().position(), Vector3(-4, 2, 0));  // behind it, at the same height
}

TEST_F(Rig, ALookAtOffsetAimsAboveTheTargetAndTurnsWithItsHeading) {
    VirtualCamera* follow = MakeVirtual("vCam-Player", 10);
    follow->SetFollow(&player->transform());
    follow->SetLookAt(&player->transform());
    follow->followOffset = {0, 4, -6};
    follow->lookAtOffset = {0, 2, 3};
    follow->binding = CameraBinding::LockToTargetWithWorldUp;
    player->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    Frames(1);
    EXPECT_EQ(camera->transform().position(), Vector3(-6, 4, 0));
    // Aimed at 2 m above and 3 m ahead of the target: down 2 m over 9 m, along its heading.
    EXPECT_EQ(camera->transform().forward(), Vector3(9, -2, 0).Normalized());
}

TEST_F(Rig, DampingTrailsTheTargetAndSettles) {
    VirtualCamera* follow = MakeVirtual("vCam-Player", 10);
    follow->SetFollow(&player->transform());
    follow->damping = 0.5f;
    Frames(1);  // the first placement jumps to the target
    player->transform().SetPosition({10, 0, 0});
    Frames(1);
    const float x = camera->transform().position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 10);
    // Damping works as a time constant: one frame closes 1 - exp(-0.02 / 0.5) of the gap, about
    // 3.9 percent, which puts x near 0.39.
    EXPECT_NEAR(x, 10 * (1 - std::exp(-0.02f / 0.5f)), 1e-3f);
    // 300 frames are 6 s, or twelve time constants, leaving well under a thousandth of a unit to
    // go.
    Frames(300);
    EXPECT_NEAR(camera->transform().position().x, 10, 1e-3f);
}

TEST_F(Rig, ACameraWithoutTargetsKeepsItsAuthoredPose) {
    VirtualCamera* top = MakeVirtual("vCam-Top", 10, {0, 20, 0});
    // Turned 90 degrees about x, the camera looks straight down. With no follow or look-at target,
    // its own transform is the pose to use.
    top->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    Frames(1);
    EXPECT_EQ(camera->transform().position(), Vector3(0, 20, 0));
    EXPECT_EQ(camera->transform().forward(), Vector3::down);
}

TEST_F(Rig, ChangingTheLiveCameraBlendsOverTheBlendTime) {
    brain->blendSeconds = 1;
    MakeVirtual("from", 10, {0, 0, 0});
    // The lower priority keeps this camera waiting until it is raised to 50 below.
    VirtualCamera* to = MakeVirtual("to", 5, {10, 0, 0});
    std::vector<std::string> switches;
    brain->onCameraActivated.AddListener(this, [&](VirtualCamera* in, VirtualCamera* out) {
        // Each entry reads as incoming, then outgoing. The very first activation has no outgoing
        // camera, so that pointer has to be checked for null.
        switches.push_back((in ? in->gameObject().name : "none") + "<" + (out ? out->gameObject().name : "none"));
    });
    Frames(1);  // the first camera is cut to
    EXPECT_EQ(camera->transform().position(), Vector3::zero);
    to->priority = 50;
    Frames(25, 0.02f);  // half the blend: the ease is at its midpoint
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(camera->transform().position().x, 5, 1e-3f);
    // These frames complete the full second, so the camera must sit exactly on its goal and no
    // longer count as blending.
    Frames(25, 0.02f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->transform().position(), Vector3(10, 0, 0));
    EXPECT_EQ(switches, (std::vector<std::string>{"from<none", "to<from"}));
}

TEST_F(Rig, WithoutVirtualCamerasTheCameraStaysPut) {
    // With no live virtual camera the brain must leave the transform alone, so a pose set by game
    // code survives several frames.
    camera->transform().SetPosition({1, 2, 3});
    Frames(3);
    EXPECT_EQ(camera->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

TEST_F(Rig, AFollowTargetThatIsDestroyedLeavesTheCameraWhereItWas) {
    VirtualCamera* follow = MakeVirtual("vCam-Player", 10);
    follow->SetFollow(&player->transform());
    player->transform().SetPosition({3, 0, 0});
    Frames(1);
    // The virtual camera still refers to the player at this point. After the destruction it must
    // report no target, instead of a dangling one, and hold the last position.
    Destroy(player);
    Frames(2);
    EXPECT_EQ(follow->Follow(), nullptr);
    EXPECT_EQ(camera->transform().position(), Vector3(3, 0, 0));
}

TEST(Cameras, MainIsTheEnabledCameraTaggedMainCameraAndOthersDrawByDepth) {
    World world;
    auto* overlay = world.CreateGameObject("overlay")->AddComponent<Camera>();
    overlay->depth = 5;
    GameObject* mainObject = world.CreateGameObject("main");
    mainObject->tag = "MainCamera";
    auto* main = mainObject->AddComponent<Camera>();
    main->depth = -1;
    EXPECT_EQ(Camera::main(), main);
    // Lower depths come first, so main at -1 precedes overlay at 5 although overlay was created
    // earlier.
    EXPECT_EQ(Camera::AllOf(world), (std::vector<Camera*>{main, overlay}));
    main->SetEnabled(false);
    // The overlay camera is still enabled but lacks the tag, and it must not step in as the main
    // camera.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Cameras, ViewportPointsAndRaysAgree) {
    World world;
    auto* cam = world.CreateGameObject("cam")->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -10});
    cam->fieldOfView = 90;
    cam->aspect = 2;
    // The centre of the view is (0.5, 0.5), and z is the distance in front of the camera, not a
    // world coordinate.
    EXPECT_EQ(cam->WorldToViewportPoint({0, 0, 0}), Vector3(0.5f, 0.5f, 10));
    // At 10 in front, a 90 degree view is 20 high and 40 wide.
    EXPECT_EQ(cam->WorldToViewportPoint({20, 10, 0}), Vector3(1, 1, 10));
    const Ray ray = cam->ViewportPointToRay({1, 1});
    // From the camera at z = -10 the point (20, 10, 0) lies (20, 10, 10) away. Going that length
    // along the corner ray must arrive at the same point, which makes the ray the inverse of the
    // projection.
    EXPECT_EQ(ray.GetPoint(Vector3(20, 10, 10).Magnitude()), Vector3(20, 10, 0));
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // The size is half the height of the view. With 5 up and an aspect of 2, it reaches 10
    // sideways, so (10, 5) is the top right corner.
    EXPECT_EQ(cam->WorldToViewportPoint({10, 5, 0}), Vector3(1, 1, 10));
    // Orthographic rays are parallel, so what differs between them is the origin: here the lower
    // left corner of the view, in the plane of the camera.
    EXPECT_EQ(cam->ViewportPointToRay({0, 0}).origin, Vector3(-10, -5, -10));
}

}  // namespace
