/*
 * Fixes the rotation conventions the engine's Quaternion has to keep: the order in which Euler
 * angles apply, the direction of positive turns, and the order of composition. Most tests build a
 * rotation and either turn an axis with it or compare it with the same rotation built from Euler
 * angles. The quaternion comparison tolerates small errors and ignores the overall sign, so these
 * checks are about rotations and not stored components. Degenerate input, such as zero vectors or
 * parallel directions, is covered next to the normal cases.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    struct Case { Vector3 euler; Vector3 input; Vector3 expected; };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 90, 0}, Vector3::right, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        // Roll first, then pitch, then yaw: right -> up (z) -> forward (x 90 tips up to forward) -> right (y 90).
        {{90, 90, 90}, Vector3::right, Vector3::right},
        {{90, 90, 0}, Vector3::up, Vector3::right},
    };
    // The failing Euler angles are printed, since all cases share this line.
    for (const Case& c : cases) EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.expected) << c.euler;
}

// Angles come back between 0 and 360, so -10 returns as 350 and 370 as 10.
TEST(QuaternionTest, EulerAnglesRoundTripInZeroTo360) {
    struct Case { Vector3 euler; Vector3 expected; };
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 370, -20}, {10, 10, 340}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.euler).eulerAngles();
        // Compared axis by axis with 1e-3, because the conversion through sines and back loses
        // more than the Vector3 comparison would forgive.
        EXPECT_NEAR(angles.x, c.expected.x, 1e-3f) << c.euler;
        EXPECT_NEAR(angles.y, c.expected.y, 1e-3f) << c.euler;
        EXPECT_NEAR(angles.z, c.expected.z, 1e-3f) << c.euler;
    }
}

// With a pitch of 90, yaw and roll turn about the same vertical line and only their difference
// counts: (90, 30, 20) and (90, 10, 0) are one rotation. The angles read back may therefore differ
// from those put in, and only the rebuilt rotation is compared.
TEST(QuaternionTest, EulerAnglesLookingStraightDownStillRebuildTheRotation) {
    const Quaternion q = Quaternion::Euler(90, 30, 20);
    EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q);
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection) {
    struct Case { Vector3 forward, up; Quaternion expected; };
    const Case cases[] = {
        {Vector3::forward, Vector3::up, Quaternion::identity},
        {Vector3::right, Vector3::up, Quaternion::Euler(0, 90, 0)},
        {Vector3::back, Vector3::up, Quaternion::Euler(0, 180, 0)},
        {Vector3(0, -1, 1), Vector3::up, Quaternion::Euler(45, 0, 0)},
        {Vector3::forward * 5.0f, Vector3::right, Quaternion::Euler(0, 0, -90)},
        {Vector3::zero, Vector3::up, Quaternion::identity},
    };
    // The length of the direction does not matter, and a zero direction gives the identity. (0,
    // -1, 1) looks 45 degrees down, which is a positive pitch.
    for (const Case& c : cases) EXPECT_EQ(Quaternion::LookRotation(c.forward, c.up), c.expected) << c.forward << c.up;
}

// An up vector parallel to forward says nothing about roll, as their cross product is zero. Only
// the facing is checked, so the roll is left open.
TEST(QuaternionTest, LookRotationWithUpAlongForwardStillFacesForward) {
    const Quaternion q = Quaternion::LookRotation(Vector3::up, Vector3::up);
    EXPECT_EQ(q * Vector3::forward, Vector3::up);
}

TEST(QuaternionTest, SlerpEndpointsAndMidpoint) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // The factor is clamped to 1 here, while the unclamped form below carries on past the end:
    // twice 90 gives 180.
    EXPECT_EQ(Quaternion::Slerp(a, b, 7.0f), b);
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // Lerp and Slerp agree at the midpoint by symmetry; at other factors between the ends they
    // need not.
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Both take the shorter arc: 350 -> 10 passes through 0, not 180.
    const Quaternion from = Quaternion::Euler(0, 350, 0), to = Quaternion::Euler(0, 10, 0);
    EXPECT_EQ(Quaternion::Slerp(from, to, 0.5f), Quaternion::identity);
    EXPECT_EQ(Quaternion::Lerp(from, to, 0.5f), Quaternion::identity);
}

TEST(QuaternionTest, EqualityComparesRotationsNotSigns) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // q and -q turn every vector alike. The extra parentheses keep the macro from splitting the
    // braces at their commas.
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    // One degree apart, the dot product is cos(0.5 degrees), about 1 - 3.8e-5, which is outside
    // the tolerance.
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));   // within the 1e-6 dot tolerance
}

TEST(QuaternionTest, ComposeInverseAndAngle) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    // (yaw * pitch) pitches first: forward -> down, then yaw leaves down alone.
    EXPECT_EQ((yaw * pitch) * Vector3::forward, Vector3::down);
    // Here the yaw comes first: forward becomes right, and right is the pitch axis, so the pitch
    // leaves it alone.
    EXPECT_EQ((pitch * yaw) * Vector3::forward, Vector3::right);
    EXPECT_EQ(Quaternion::Inverse(yaw) * (yaw * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(yaw * Quaternion::Inverse(yaw), Quaternion::identity);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, yaw), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20.0f, 1e-3f);
    // An exact zero is a strict demand: the arc cosine is so steep near 1 that a dot product of 1
    // - 6e-8 would already read as about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(yaw, yaw), 0.0f);
}

TEST(QuaternionTest, AngleAxisAndFromToRotation) {
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0));
    // The axis need not have unit length, and a zero axis gives no turn at all.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up * 3.0f), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero), Quaternion::identity);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward, Vector3::right) * Vector3::forward, Vector3::right);
    // For opposite vectors the cross product is zero and any perpendicular axis would do, so the
    // check is on where forward lands and not on the rotation.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back);
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 90, 0), 30.0f),
              Quaternion::Euler(0, 30, 0));
    // 300 exceeds the 90 degrees that are left, so the turn stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 90, 0), 300.0f),
              Quaternion::Euler(0, 90, 0));
}
