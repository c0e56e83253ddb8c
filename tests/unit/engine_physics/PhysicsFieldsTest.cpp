/*
 * Checks that physics components can be found by name in ComponentRegistry, created, filled from
 * JSON and written back. Each entry supplies create, read and write, which work on the base type
 * Component, so the test casts to the concrete class before looking at fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// The expected list further down is not alphabetical, so the comparison relies on Json keeping
// keys in the order they were written.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(PhysicsFields, SceneFilesNameTheCollidersAndBodiesAndSetTheirFields) {
    const auto* type = ComponentRegistry::Find("BoxCollider");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Component> made = type->create();
    ReadContext ctx;
    ASSERT_TRUE(type->read(Json::parse(R"({"isTrigger":true,"size":{"x":2,"y":3,"z":4},"center":{"x":0,"y":1,"z":0}})"), *made, ctx));
    // A cast to a reference throws if create made some other type, so the checks below cannot run
    // on the wrong object.
    auto& box = dynamic_cast<BoxCollider&>(*made);
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(box.size, Vector3(2, 3, 4));
    EXPECT_EQ(box.center, Vector3(0, 1, 0));
    // The input had no enabled key, yet it is written: write puts out fields that read did not
    // receive.
    EXPECT_EQ(Keys(type->write(box, {})), (std::vector<std::string>{"enabled", "isTrigger", "center", "size"}));

    const auto* body = ComponentRegistry::Find("Rigidbody");
    ASSERT_NE(body, nullptr);
    std::unique_ptr<Component> rb = body->create();
    ASSERT_TRUE(body->read(Json::parse(R"({"isKinematic":true,"constraints":112})"), *rb, ctx));
    EXPECT_TRUE(dynamic_cast<Rigidbody&>(*rb).isKinematic);
    // The constraints are stored in the file as a plain number, and 112 has to come out as the
    // combined rotation freeze.
    EXPECT_EQ(dynamic_cast<Rigidbody&>(*rb).constraints, RigidbodyConstraints::FreezeRotation);

    for (const char* name : {"SphereCollider", "CapsuleCollider", "CharacterController"}) EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;
    EXPECT_EQ(ComponentRegistry::Find("Collider"), nullptr);  // the abstract base is no component of its own
}

}  // namespace
