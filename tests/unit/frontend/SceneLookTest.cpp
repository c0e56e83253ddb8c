// The parts of the 3D view's look that the scenes lean on, drawn through the real window and
// renderer and read back: see-through shapes (blob shadows) over the ground, and the
// atmosphere's sky and haze.
#include <gtest/gtest.h>

#include <string>

#include "RenderRig.h"
#include "support/Required.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Renderable.h"

namespace {

using engine::Color;
using engine::PrimitiveKind;
using engine::Vector3;

constexpr int kSize = 200;

engine::Renderable* Shape(engine::World& world, PrimitiveKind kind, Vector3 at, Vector3 size, Color color) {
    engine::GameObject* o = world.CreateGameObject("shape");
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<engine::Renderable>();
    r->kind = kind;
    r->size = size;
    r->color = color;
    return r;
}

engine::Camera* CameraAt(engine::World& world, Vector3 at, Vector3 lookAt) {
    engine::GameObject* o = world.CreateGameObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().SetPosition(at);
    o->transform().LookAt(lookAt);
    return o->AddComponent<engine::Camera>();
}

int Brightness(const unsigned char* p) { return p[0] + p[1] + p[2]; }

TEST(SceneLook, ADarkDiscShadowsTheGroundMostInItsMiddleAndNotPastItsRim) {
    frontend_test::RenderRig rig;
    std::string error;
    MARVOLT_REQUIRE(rig.Open(kSize, kSize, error), error);
    engine::Camera* camera = CameraAt(rig.world(), {0, 10, 0}, {0, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // The disc is made first, so a renderer that drew in making order would hide it under
    // the ground.
    Shape(rig.world(), PrimitiveKind::Disc, {0, 0.02f, 0}, {6, 1, 6}, {0, 0, 0, 0.5f});
    Shape(rig.world(), PrimitiveKind::Plane, {0, 0, 0}, {20, 1, 20}, Color::white);
    rig.Frames(1);
    const auto frame = rig.CaptureFrame();
    ASSERT_FALSE(frame.empty());
    const int ground = Brightness(rig.At(frame, 5, 5));
    const int middle = Brightness(rig.At(frame, kSize / 2, kSize / 2));
    const int nearRim = Brightness(rig.At(frame, kSize / 2 + 50, kSize / 2));  // 2.5 m out of 3
    const int pastRim = Brightness(rig.At(frame, kSize / 2 + 66, kSize / 2));  // 3.3 m out
    EXPECT_GT(ground, 300);
    EXPECT_NEAR(middle, ground / 2, ground / 10) << "half see-through black over the ground";
    EXPECT_GT(nearRim, middle) << "the shadow fades towards its rim";
    EXPECT_LT(nearRim, ground);
    EXPECT_NEAR(pastRim, ground, 3);
}

TEST(SceneLook, TheSkyShadesFromHorizonToZenithAndTheHazeHidesFarShapes) {
    frontend_test::RenderRig rig;
    std::string error;
    MARVOLT_REQUIRE(rig.Open(kSize, kSize, error), error);
    CameraAt(rig.world(), {0, 1, 0}, {0, 1.6f, 10})->fieldOfView = 90;
    engine::GameObject* sun = rig.world().CreateGameObject("Sun");
    sun->transform().SetRotation(engine::Quaternion::Euler(30, 0, 0));  // from behind the camera
    auto* atmosphere = sun->AddComponent<engine::Atmosphere>();
    atmosphere->zenithColor = {0, 0, 1, 1};
    atmosphere->horizonColor = {1, 0, 0, 1};
    atmosphere->fogStart = 10;
    atmosphere->fogEnd = 40;
    // Two white boxes at the height of the eye: one near, one past the haze's end.
    Shape(rig.world(), PrimitiveKind::Box, {-1.5f, 1, 5}, {1, 1, 1}, Color::white);
    Shape(rig.world(), PrimitiveKind::Box, {30, 1, 60}, {10, 10, 10}, Color::white);
    rig.Frames(1);
    const auto frame = rig.CaptureFrame();
    ASSERT_FALSE(frame.empty());
    const unsigned char* top = rig.At(frame, kSize / 2, 2);
    const unsigned char* horizon = rig.At(frame, kSize / 2, kSize / 2 + 10);
    EXPECT_GT(top[2], top[0]) << "bluer overhead";
    EXPECT_GT(horizon[0], horizon[2] + 100) << "red at the horizon";
    // The near box keeps its white; the far one has faded into the horizon's red.
    const unsigned char* nearBox = rig.At(frame, kSize / 2 - 30, kSize / 2 + 6);
    EXPECT_GT(nearBox[1], 120);
    EXPECT_GT(nearBox[2], 120);
    const unsigned char* farBox = rig.At(frame, kSize / 2 + 50, kSize / 2 + 10);
    EXPECT_GT(farBox[0], 200);
    EXPECT_LT(farBox[1], 30);
    EXPECT_LT(farBox[2], 30);
}

}  // namespace
