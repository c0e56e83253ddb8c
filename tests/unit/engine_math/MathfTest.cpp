/*
 * Checks the scalar helpers of Mathf and the conversions between Color and Color32 against values
 * worked out by hand. Results that should come out exactly are compared with EXPECT_EQ, while
 * those that pick up rounding, such as angles and damping, get a tolerance. Most cases sit at the
 * edges: equal ends, factors beyond 1, negative input, ties in rounding and channels out of range.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

using engine::Color;
using engine::Color32;
using engine::Mathf;

TEST(MathfTest, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.5f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 0.5f), 15.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    // 10 + (20 - 10) * 1.5 = 25, where the clamped form above treats 1.5 as 1 and stops at 20.
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends leave a range of zero to divide by; the answer is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
}

// The step is a distance without a sign: from 0 towards -10 it gives -3. From 9 only 1 is left,
// less than the step of 3, so the result is the target itself.
TEST(MathfTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(10, 10, 3), 10.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeToTheMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // Half a unit at a million is the same 5e-7 share as in the first case.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Around zero a relative tolerance shrinks to almost nothing, so even 1e-30 counts as
    // different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, RepeatPingPongAndDeltaAngle) {
    struct Case { float value, expected; };
    // Repeat stays at or above 0 and below the length, so -1 gives 2, where fmod would give -1.
    // PingPong(4, 3) has turned back by 1 from 3. DeltaAngle takes the short way with its sign,
    // and LerpAngle does not wrap its result: 350 + 20 * 0.5 = 360.
    for (const Case& c : {Case{Mathf::Repeat(7, 3), 1}, Case{Mathf::Repeat(-1, 3), 2}, Case{Mathf::Repeat(3, 3), 0},
                          Case{Mathf::PingPong(1, 3), 1}, Case{Mathf::PingPong(4, 3), 2}, Case{Mathf::PingPong(6, 3), 0},
                          Case{Mathf::DeltaAngle(350, 10), 20}, Case{Mathf::DeltaAngle(10, 350), -20},
                          Case{Mathf::DeltaAngle(0, 180), 180}, Case{Mathf::DeltaAngle(0, 720 + 90), 90},
                          Case{Mathf::LerpAngle(350, 10, 0.5f), 360}})
        EXPECT_NEAR(c.value, c.expected, 1e-4f);
}

TEST(MathfTest, SignAndIntegerRounding) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; std::round would give 3 for
    // the first.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.6f), -3);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    EXPECT_NEAR(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PI * Mathf::Rad2Deg, 180.0f, 1e-4f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
}

TEST(MathfTest, SmoothDampReachesTheTargetWithoutPassingIt) {
    float value = 0.0f, velocity = 0.0f;
    // 600 frames of 1/60 s are 10 s, twenty times the smoothing time. The velocity is carried from
    // call to call, so each damped value needs a variable of its own.
    for (int frame = 0; frame < 600; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.5f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // A speed limit holds the first step to maxSpeed * deltaTime at most.
    float limitedVelocity = 0.0f;
    EXPECT_LE(Mathf::SmoothDamp(0.0f, 100.0f, limitedVelocity, 0.1f, 0.1f, 1.0f), 0.1f + 1e-6f);
}

TEST(ColorTest, PresetsLerpAndBytes) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, 2.0f), Color::red);
    EXPECT_EQ(Color::gray, Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::red * Color(0.5f, 1, 1, 1), Color(0.5f, 0, 0, 1));
    EXPECT_NE(Color::red, Color(0.999f, 0, 0));
    EXPECT_EQ(Color32(Color(0.3686275f, 0.6f, 0.9058824f)), Color32(94, 153, 231, 255));
    // Channels are limited to 0..1 before scaling, so 2 and -1 cannot wrap around in a byte; 0.5 *
    // 255 = 127.5 becomes 128.
    EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    EXPECT_EQ(Color32(170, 207, 231).ToColor(), Color(0.6666667f, 0.8117647f, 0.9058824f, 1.0f));
    // The yellow preset is not pure red plus green.
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
}
