// The level 2 box's own rules: its heading between the two robots, and the lock that keeps it
// fixed until every handle is gripped.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/World.h"
#include "multiplayer/levels/DontMoveUntilAllPlayerGripped.h"
#include "multiplayer/levels/GrippableHandle.h"
#include "multiplayer/levels/TheBox.h"
#include "support/Frames.h"

using namespace engine;
using Gameplay::DontMoveUntilAllPlayerGripped;
using Gameplay::GrippableHandle;
using Gameplay::TheBox;

// The heading is the negated angle, in degrees, of the line from left to right on the x-z plane.
// For right {3, 5, 1} and left {1, -5, -1} the difference is x 2 and z 2, an angle of 45 and so a
// heading of -45; y is ignored.
TEST(TheBox, FacesAlongTheLineFromTheLeftRobotToTheRightOne) {
    struct Case {
        Vector3 right, left;
        float heading;
    };
    const std::vector<Case> cases = {
        {{2, 0, 0}, {-2, 0, 0}, 0},                                    // right robot at greater x, same z
        {{0, 0, 2}, {0, 0, -2}, -90},                                  // the line runs along +z
        {{0, 0, -2}, {0, 0, 2}, 90},   {{-2, 0, 0}, {2, 0, 0}, -180},  // the robots swapped sides
        {{3, 5, 1}, {1, -5, -1}, -45},                                 // heights do not count
    };
    for (const Case& c : cases) EXPECT_NEAR(TheBox::Heading(c.right, c.left), c.heading, 1e-3f);
}

// The handles are made children of the box before the lock is added, and after one frame the lock
// holds both of them.
TEST(DontMoveUntilAllPlayerGripped, TheBoxStaysLockedUntilEveryHandleIsGripped) {
    World world;
    GameObject* box = world.CreateGameObject("Box");
    Rigidbody* body = box->AddComponent<Rigidbody>();
    GrippableHandle* handles[2];
    // The loop variable is a reference to the pointer, so assigning it fills the array.
    for (GrippableHandle*& handle : handles) {
        GameObject* child = world.CreateGameObject("Handle");
        child->transform().SetParent(&box->transform());
        handle = child->AddComponent<GrippableHandle>();
    }
    auto* lock = box->AddComponent<DontMoveUntilAllPlayerGripped>();
    testing_support::StepFrames(world, 1);
    EXPECT_EQ(lock->MyHandles.size(), 2u);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeAll);

    // One of two gripped handles changes neither the constraints nor the radius, even on the
    // handle being held.
    handles[0]->currentlyGripped = true;
    testing_support::StepFrames(world, 1);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeAll) << "one robot cannot lift it";
    EXPECT_EQ(handles[0]->radius, GrippableHandle::kFreeRadius);

    handles[1]->currentlyGripped = true;
    testing_support::StepFrames(world, 1);
    // With both held, the full freeze gives way to a single locked rotation axis, and every handle
    // takes the other radius.
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotationX);
    EXPECT_EQ(handles[0]->radius, GrippableHandle::kAllGrippedRadius);
    EXPECT_EQ(handles[1]->radius, GrippableHandle::kAllGrippedRadius);
}
