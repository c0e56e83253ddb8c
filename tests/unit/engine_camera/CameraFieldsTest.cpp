/*
 * Checks that the camera components are registered under their scene file names and that JSON sets
 * their fields. Virtual camera and camera are each created through the registry, read from JSON
 * and then inspected as their concrete type; for the brain, being registered is enough.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/ComponentRegistry.h"

using namespace engine;

namespace {

TEST(CameraFields, SceneFilesSetCamerasAndVirtualCameras) {
    const auto* type = ComponentRegistry::Find("VirtualCamera");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Component> made = type->create();
    ReadContext ctx;
    ASSERT_TRUE(type->read(Json::parse(R"({"priority":20,"followOffset":{"x":0,"y":2,"z":-4},"binding":1,"damping":0.3})"), *made, ctx));
    auto& v = dynamic_cast<VirtualCamera&>(*made);
    EXPECT_EQ(v.priority, 20);
    EXPECT_EQ(v.followOffset, Vector3(0, 2, -4));
    // The file stores the binding as a number, so renumbering the enum would change what existing
    // scenes mean.
    EXPECT_EQ(v.binding, CameraBinding::LockToTargetWithWorldUp);
    EXPECT_FLOAT_EQ(v.damping, 0.3f);

    const auto* camera = ComponentRegistry::Find("Camera");
    ASSERT_NE(camera, nullptr);
    std::unique_ptr<Component> cam = camera->create();
    ASSERT_TRUE(camera->read(Json::parse(R"({"fieldOfView":45,"backgroundColor":{"r":0,"g":0,"b":0,"a":1}})"), *cam, ctx));
    EXPECT_FLOAT_EQ(dynamic_cast<Camera&>(*cam).fieldOfView, 45);
    EXPECT_EQ(dynamic_cast<Camera&>(*cam).backgroundColor, Color::black);
    EXPECT_NE(ComponentRegistry::Find("CameraBrain"), nullptr);
}

}  // namespace
