/*
 * Checks the overlap queries of Physics against real colliders placed in a World. A parameterised
 * table puts one shape at a time next to a fixed capsule probe, mostly just inside or just outside
 * its reach, and asks only whether anything was found. The Queries fixture then covers what
 * surrounds the geometry: result order, layer and trigger filters, disabled or inactive colliders,
 * oriented boxes and child transforms. The queries are static and are given no world, so each test
 * simply builds its objects and asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// Keeps the order of the query's result, so a test can compare order as well as content.
std::vector<std::string> Names(const std::vector<Collider*>& found) {
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->name());
    return names;
}

// The text in what does three jobs: it names the object, its first word or words choose the
// collider, and it labels a failure. A new row must therefore begin with box, sphere, capsule or
// lying capsule, or it gets no collider.
struct Placement {
    const char* what;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    bool expected;
};

// The avatar's interaction probe: a capsule from 1 above to 1 below the origin, radius 0.25.
std::vector<std::string> ProbeAround(Vector3 origin) {
    return Names(Physics::OverlapCapsule(origin + Vector3::up, origin - Vector3::up, 0.25f));
}

class OverlapCapsuleTable : public ::testing::TestWithParam<Placement> {};

TEST_P(OverlapCapsuleTable, FindsTheShapeExactlyWhenItReachesTheProbe) {
    const Placement& p = GetParam();
    World world;
    GameObject* object = world.CreateGameObject(p.what);
    object->transform().SetPosition(p.position);
    object->transform().SetRotation(p.rotation);
    object->transform().SetLocalScale(p.scale);
    const std::string what = p.what;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the word. A lying capsule does not begin with capsule, so one row never
    // gets two colliders.
    if (what.rfind("box", 0) == 0) object->AddComponent<BoxCollider>();                  // 1 x 1 x 1
    if (what.rfind("sphere", 0) == 0) object->AddComponent<SphereCollider>();            // radius 0.5
    if (what.rfind("capsule", 0) == 0) object->AddComponent<CapsuleCollider>();          // radius 0.5, height 2, upright
    // Direction 0 lays the capsule's axis along x.
    if (what.rfind("lying capsule", 0) == 0) object->AddComponent<CapsuleCollider>()->direction = 0;
    EXPECT_EQ(!ProbeAround(Vector3::zero).empty(), p.expected) << p.what;
}

const Quaternion kNone = Quaternion::identity;
const Vector3 kOne{1, 1, 1};

// Most limits are bracketed from both sides. The turned box reaches the probe up to 0.25 + 0.707 =
// 0.957, between 0.95 and 0.97; the box above up to 1.25 + 0.5 = 1.75, between 1.74 and 1.76. The
// box scaled 4 wide touches up to 2 + 0.25 = 2.25, so 2.2 is inside. The lying capsule is found
// while its axis is within 0.25 + 0.5 = 0.75 of the probe's top end: 0.7 is, 0.8 is not.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapCapsuleTable,
    ::testing::Values(
        // Side reach: probe radius 0.25 + shape's half width 0.5 = 0.75.
        Placement{"box beside, reaching", {0.74f, 0, 0}, kNone, kOne, true},
        Placement{"box beside, short of it", {0.76f, 0, 0}, kNone, kOne, false},
        // Turned 45 degrees, the box's corner reaches sqrt(0.5) = 0.707 from its centre.
        Placement{"box turned, corner reaching", {0.95f, 0, 0}, Quaternion::Euler(0, 45, 0), kOne, true},
        Placement{"box turned, corner short", {0.97f, 0, 0}, Quaternion::Euler(0, 45, 0), kOne, false},
        // Above: the probe's cap reaches 1.25; the box's bottom face is 0.5 below its centre.
        Placement{"box above, reaching", {0, 1.74f, 0}, kNone, kOne, true},
        Placement{"box above, short of it", {0, 1.76f, 0}, kNone, kOne, false},
        // A box scaled 4 wide reaches 2 to each side.
        Placement{"box scaled", {2.2f, 0, 0}, kNone, {4, 1, 1}, true},
        Placement{"sphere beside, reaching", {0.74f, 0.9f, 0}, kNone, kOne, true},
        Placement{"sphere diagonal from the cap", {0.6f, 1.6f, 0}, kNone, kOne, false},  // 0.92 from (0, 1) > 0.75
        Placement{"sphere scaled", {1.2f, 0, 0}, kNone, {2, 1, 1}, true},  // the largest scale: radius 1
        Placement{"capsule beside", {0.74f, 0, 0}, kNone, kOne, true},
        Placement{"capsule beside, short of it", {0.76f, 0, 0}, kNone, kOne, false},
        // Lying along x at height 1.7: its axis runs 0.5 either side, 0.7 above the probe's top.
        Placement{"lying capsule above", {0, 1.7f, 0}, kNone, kOne, true},
        Placement{"lying capsule too high", {0, 1.8f, 0}, kNone, kOne, false},
        // Crossing the probe: parallel axes 0.5 apart are inside each other.
        Placement{"capsule crossing", {0.5f, 0.5f, 0.0f}, kNone, kOne, true}));

class Queries : public ::testing::Test {
protected:
    // Returns the object without a collider, so that a test decides which one it gets and when.
    GameObject* Make(const char* name, Vector3 at) {
        GameObject* o = world.CreateGameObject(name);
        o->transform().SetPosition(at);
        return o;
    }
    World world;
};

// The names do not give the order: the object called second-made is the first to get its collider.
// The one at x = 5 is far beyond the probe's reach of 0.75 and must be missing from the result.
TEST_F(Queries, ResultsComeInTheOrderTheCollidersJoined) {
    Make("second-made", {0.2f, 0, 0})->AddComponent<SphereCollider>();
    Make("first-made", {-0.2f, 0, 0})->AddComponent<BoxCollider>();
    GameObject* late = Make("late", {0, 0, 0});
    late->SetActive(false);
    late->AddComponent<SphereCollider>();
    Make("far", {5, 0, 0})->AddComponent<SphereCollider>();
    late->SetActive(true);  // joins now, after the others
    EXPECT_EQ(ProbeAround(Vector3::zero), (std::vector<std::string>{"second-made", "first-made", "late"}));
}

TEST_F(Queries, LayerMaskAndTriggerChoiceFilter) {
    GameObject* solid = Make("solid", {0, 0, 0});
    solid->AddComponent<SphereCollider>();
    GameObject* zone = Make("zone", {0, 0, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    GameObject* ui = Make("ui", {0, 0, 0});
    ui->layer = 5;
    ui->AddComponent<SphereCollider>();

    // With mask and trigger choice left out, the query covers layer 5 and triggers too.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"solid", "zone", "ui"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, 1 << 5)), (std::vector<std::string>{"ui"}));
    // The mask takes out layer 5 and Ignore takes out the trigger, which leaves one of the three.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, ~(1 << 5), QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"solid"}));
}

// Two separate switches are tested: the collider's own enabled flag and the active state of its
// object.
TEST_F(Queries, InactiveAndDisabledCollidersAreNotFound) {
    Make("off", {0, 0, 0})->AddComponent<SphereCollider>()->enabled = false;
    GameObject* hidden = Make("hidden", {0, 0, 0});
    hidden->AddComponent<SphereCollider>();
    hidden->SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
}

TEST_F(Queries, BoxQueryIsOrientedAndChildCollidersFollowTheirParent) {
    GameObject* parent = Make("parent", {10, 0, 0});
    GameObject* child = world.CreateGameObject("child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 2});
    child->AddComponent<SphereCollider>()->radius = 0.1f;
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // the child swings to (12, 0, 0)
    EXPECT_EQ(Names(Physics::OverlapBox({12, 0, 0}, {0.2f, 0.2f, 0.2f})), (std::vector<std::string>{"child"}));
    // A thin box along z misses it; the same box turned 90 degrees about y lies along x and finds it.
    EXPECT_TRUE(Physics::OverlapBox({11, 0, 0}, {0.05f, 0.05f, 1.2f}).empty());
    // The second argument holds half extents. Turned, the box covers x from 9.8 to 12.2 and takes
    // in the child's sphere, which spans 11.9 to 12.1. Unturned it ends at x = 11.05 and falls
    // short.
    EXPECT_FALSE(Physics::OverlapBox({11, 0, 0}, {0.05f, 0.05f, 1.2f}, Quaternion::Euler(0, 90, 0)).empty());
}

TEST(QueriesWithoutPhysics, AWorldWithoutCollidersFindsNothingAndCreatesNothing) {
    World world;
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 100).empty());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward));
    // Find gives null when the world has no PhysicsWorld, which shows that the two queries above
    // did not make one just to answer.
    EXPECT_EQ(PhysicsWorld::Find(world), nullptr);
}

}  // namespace
