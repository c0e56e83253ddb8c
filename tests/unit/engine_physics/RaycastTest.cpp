/*
 * Checks Physics::Raycast and RaycastAll against boxes, spheres and capsules placed in a World.
 * One test runs a table of rays and compares distance, surface normal and hit point with values
 * worked out by hand. The others cover which hit wins, rays that start inside a collider, triggers
 * and a direction of zero length.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

class Raycasts : public ::testing::Test {
protected:
    // Returns the collider rather than its object, so a test can set a field such as radius or
    // isTrigger in the same statement.
    template <typename C>
    C* Make(const char* name, Vector3 at, Quaternion rotation = Quaternion::identity) {
        GameObject* o = world.CreateGameObject(name);
        o->transform().SetPosition(at);
        o->transform().SetRotation(rotation);
        return o->AddComponent<C>();
    }
    World world;
};

// The distance and normal mean something only where hits is true; rows for a miss leave them at
// zero.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
};

TEST_F(Raycasts, HitsEachShapeAtItsSurface) {
    Make<BoxCollider>("box", {0, 0, 10});                                // faces at z = 9.5 and 10.5
    Make<SphereCollider>("sphere", {10, 0, 0});                          // radius 0.5
    Make<CapsuleCollider>("capsule", {-10, 0, 0});                       // upright, caps at y = +-0.5
    Make<BoxCollider>("turned", {0, 0, -10}, Quaternion::Euler(0, 45, 0));  // corner towards the ray
    // The grazed sphere is met 0.3 above its centre, where half the chord is sqrt(0.25 - 0.09) =
    // 0.4. The ray therefore enters at x = 9.6, and the normal is (-0.4, 0.3) / 0.5 = (-0.8, 0.6).
    // The turned box points a corner 0.707 towards the ray; 0.1 beside that corner, the 45 degree
    // face lies 0.1 further back.
    const RayCase cases[] = {
        {"box face", {0, 0, 0}, Vector3::forward, 100, true, 9.5f, Vector3::back},
        {"box from the side", {5, 0, 10}, Vector3::left, 100, true, 4.5f, Vector3::right},
        {"box, too short", {0, 0, 0}, Vector3::forward, 9.4f, false, 0, {}},
        {"box missed beside it", {0.6f, 0, 0}, Vector3::forward, 100, false, 0, {}},
        {"sphere centre", {0, 0, 0}, Vector3::right, 100, true, 9.5f, Vector3::left},
        {"sphere grazed off centre", {0, 0.3f, 0}, Vector3::right, 100, true, 9.6f, Vector3(-0.8f, 0.6f, 0)},
        {"capsule side", {0, 0.2f, 0}, Vector3::left, 100, true, 9.5f, Vector3::right},
        {"capsule top cap from above", {-10, 5, 0}, Vector3::down, 100, true, 4.0f, Vector3::up},
        {"capsule missed above its cap", {0, 1.1f, 0}, Vector3::left, 100, false, 0, {}},
        // Beside the corner that points at the ray: the face turned towards +x and +z.
        {"turned box face", {0.1f, 0, 0}, Vector3::back, 100, true, 10 - (0.70710678f - 0.1f), Vector3(0.70710678f, 0, 0.70710678f)},
    };
    for (const RayCase& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
        ASSERT_EQ(found, c.hits) << c.name;
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        // For two unit vectors a dot product of 1 means the same direction, so one number compares
        // the whole normal.
        EXPECT_NEAR(Vector3::Dot(hit.normal, c.normal), 1, 1e-3f) << c.name << " normal " << hit.normal;
        EXPECT_NEAR(Vector3::Distance(hit.point, c.origin + c.direction.Normalized() * c.distance), 0, 1e-4f) << c.name;
    }
}

TEST_F(Raycasts, TheNearestHitWinsAndAllHitsComeNearestFirst) {
    // The farther sphere is made first, so returning hits in creation order would fail this test.
    Make<SphereCollider>("far", {0, 0, 8});
    Make<SphereCollider>("near", {0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 5}), hit));  // the direction need not be a unit vector
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
    auto all = Physics::RaycastAll({0, 0, 0}, Vector3::forward);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "near");
    EXPECT_EQ(all[1].collider->name(), "far");
}

TEST_F(Raycasts, ARayStartingInsideAColliderPassesOutOfIt) {
    // From its centre the ray leaves this sphere at z = 2, well before the box's face at 4.5. That
    // exit is not reported as a hit.
    Make<SphereCollider>("around", {0, 0, 0})->radius = 2;
    Make<BoxCollider>("ahead", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->name(), "ahead");
}

TEST_F(Raycasts, TriggersCanBeIgnoredAndAZeroDirectionHitsNothing) {
    Make<BoxCollider>("zone", {0, 0, 3})->isTrigger = true;
    Make<BoxCollider>("wall", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->name(), "zone");
    // The trigger choice is the last parameter, so distance and layers have to be written out to
    // reach it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "wall");
    // A zero vector gives no direction to follow, and the call answers false.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero, hit));
}

}  // namespace
