/*
 * Checks Vector3 and its counterpart Vector2: axes, arithmetic, lengths, angles, projections and
 * movement towards a target. The equality operator accepts tiny differences, and the first test
 * pins down how tiny, because most later checks rely on it. Where a result must be exact, the
 * components are compared one at a time instead. Zero vectors, which have no direction, recur
 * through the tests with a defined result for each operation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using engine::Vector2;
using engine::Vector3;

TEST(Vector3Test, EqualityToleratesDifferencesBelowOneHundredThousandth) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000005f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.00002f, 2, 3));
    EXPECT_EQ(Vector2(0, 0), Vector2(0.000007f, 0.000007f));   // distance ~9.9e-6
    // Each component alone is below the limit of 1e-5, yet the vectors differ: the comparison is
    // on the distance between them, not per axis.
    EXPECT_NE(Vector2(0, 0), Vector2(0.000008f, 0.000008f));   // distance ~1.13e-5
}

TEST(Vector3Test, AxesAreLeftHandedWithYUpAndZForward) {
    // The usual component formula gives (1, 0, 0) x (0, 1, 0) = (0, 0, 1). With forward at +Z this
    // makes the axes left-handed; swapping the operands would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::left, -Vector3::right);
    EXPECT_EQ(Vector3::back, -Vector3::forward);
    EXPECT_EQ(Vector3::down, -Vector3::up);
    EXPECT_EQ(Vector3::one - Vector3::one, Vector3::zero);
}

TEST(Vector3Test, ArithmeticAndLengths) {
    const Vector3 v(3, 4, 12);
    // 9 + 16 + 144 = 169, whose root is 13.
    EXPECT_FLOAT_EQ(v.Magnitude(), 13.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 169.0f);
    EXPECT_EQ(v * 2.0f, Vector3(6, 8, 24));
    EXPECT_EQ(2.0f * v / 4.0f, Vector3(1.5f, 2, 6));
    EXPECT_FLOAT_EQ(Vector3::Dot(v, Vector3(1, 1, 1)), 19.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
    EXPECT_FLOAT_EQ(v.Normalized().Magnitude(), 1.0f);
}

// Below some length between 1e-6 and 1e-4 a vector counts as having no direction and gives zero,
// which avoids dividing by almost nothing. Callers have to expect a result that is not of unit
// length.
TEST(Vector3Test, NormalizingATinyVectorGivesZero) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector3::zero.Normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::zero);
    EXPECT_EQ(Vector3(0, 0, 1e-4f).Normalized(), Vector3::forward);
}

TEST(Vector3Test, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(0, 0, 0), b(10, 0, -10);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 0, -2.5f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 0, -15));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 4), 3.0f), Vector2(2, 4));
}

// The step is a length along the line, not per axis: (0, 3, 4) is 5 long, so a step of 2.5 goes
// halfway, to (0, 1.5, 2). A step longer than the rest of the way ends on the target.
TEST(Vector3Test, MoveTowardsStepsAndNeverOvershoots) {
    struct Case { Vector3 from, to; float step; Vector3 expected; };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3.0f, {3, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 10.0f, {10, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 25.0f, {10, 0, 0}},
        {{1, 1, 1}, {1, 1, 1}, 5.0f, {1, 1, 1}},
        {{0, 0, 0}, {0, 3, 4}, 2.5f, {0, 1.5f, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(Vector3::MoveTowards(c.from, c.to, c.step), c.expected) << c.from << "->" << c.to;

    // Many small steps arrive exactly at the target and stay there.
    Vector3 position(0, 0, 0);
    const Vector3 target(1, 2, 3);
    // The way is about 3.74 long, so the eleventh step arrives and the other 89 start on the
    // target.
    for (int i = 0; i < 100; ++i) position = Vector3::MoveTowards(position, target, 0.37f);
    // Plain float comparison per component, as the vector operator would also accept a near miss.
    EXPECT_EQ(position.x, target.x);
    EXPECT_EQ(position.y, target.y);
    EXPECT_EQ(position.z, target.z);
    EXPECT_EQ(Vector2::MoveTowards(Vector2(0, 0), Vector2(1, 0), 5.0f), Vector2(1, 0));
}

TEST(Vector3Test, ClampMagnitudeShortensOnlyLongVectors) {
    // The length is 50, so the vector is scaled by 5 / 50 to (0, 3, 4) and keeps its direction.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0f), Vector3(0, 3, 0));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(6, 8), 1.0f), Vector2(0.6f, 0.8f));
}

TEST(Vector3Test, AngleIsUnsignedDegrees) {
    struct Case { Vector3 from, to; float degrees; };
    const Case cases[] = {
        {Vector3::forward, Vector3::right, 90.0f},
        {Vector3::forward, Vector3::back, 180.0f},
        {Vector3::forward, Vector3(1, 0, 1), 45.0f},
        {Vector3::up, Vector3::up * 7.0f, 0.0f},
        {Vector3::zero, Vector3::up, 0.0f},
    };
    // Lengths play no part, so up against seven times up is 0. A zero vector also gives 0, where
    // dividing by its length would yield NaN.
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f) << c.from << c.to;
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2(-1, 1)), 135.0f, 1e-3f);
}

TEST(Vector3Test, ProjectOnPlaneRemovesTheNormalPart) {
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 5, -2), Vector3::up), Vector3(3, 0, -2));
    // The normal need not have unit length: the dot product 50 over the squared length 100 is 0.5,
    // and 0.5 * 10 removes exactly the 5 along Y.
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 5, -2), Vector3::up * 10.0f), Vector3(3, 0, -2));
    // A zero normal describes no plane, so the vector comes back unchanged.
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::zero), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Project(Vector3(3, 5, -2), Vector3::up * 2.0f), Vector3(0, 5, 0));
}

TEST(Vector3Test, SmoothDampConvergesWithoutPassingTheTarget) {
    Vector3 position(0, 0, 0), velocity;
    const Vector3 target(5, 0, 0);
    // 300 frames of 1/60 s are 5 s, over sixteen times the smoothing time. As in any use, the same
    // velocity variable goes into each call.
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60.0f);
        // Checking x is enough to catch an overshoot, since start and target differ only there.
        ASSERT_LE(position.x, target.x);
    }
    EXPECT_EQ(position, target);
}

TEST(Vector2Test, ConvertsToAndFromVector3) {
    // Copy initialisation compiles only while the widening to Vector3 is implicit; Z is filled
    // with 0. The way back drops Z.
    const Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(4, 5, 6)), Vector2(4, 5));
}
