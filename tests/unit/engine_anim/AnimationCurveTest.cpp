/*
 * Evaluates curves at chosen times and compares the results with values worked out by hand. The
 * tests cover the preset builders, Hermite interpolation between keys, the wrap modes outside the
 * keys, and keys that are missing, coincident or out of order. Most of them list time and value
 * pairs and pass them to ExpectSamples, which names the failing time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"

using namespace engine;

namespace {

struct Sample {
    float time;
    float expected;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, const char* what) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.expected, 1e-4f) << what << " at t = " << s.time;
}

TEST(AnimationCurve, PresetsFollowTheirFormulas) {
    // The slope is (10 - 2) / 4 = 2 per unit of time, so t = 3 gives 2 + 3 * 2 = 8.
    ExpectSamples(AnimationCurve::Linear(0, 2, 4, 10), {{0, 2}, {1, 4}, {3, 8}, {4, 10}}, "linear");
    // Flat ends: v0 + (v1 - v0)(3s^2 - 2s^3), the dialogue box's slide.
    auto slide = AnimationCurve::EaseInOut(0, -150, 1, 150);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(slide.Evaluate(t), -150 + 300 * (3 * t * t - 2 * t * t * t), 1e-3f) << t;
    ExpectSamples(AnimationCurve::Constant(0, 2, 7), {{-1, 7}, {0.5f, 7}, {3, 7}}, "constant");
}

TEST(AnimationCurve, HermiteSegmentsUseTheKeysSlopes) {
    // A window's slide-in: the keys (0, 500, slopes -1500) and (1, 0) trace 500 (1 - t)^3.
    AnimationCurve in({{0, 500, -1500, -1500}, {1, 0}});
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(in.Evaluate(t), 500 * std::pow(1 - t, 3.0f), 1e-2f) << t;
    // Across a segment longer than one unit the slopes are per unit of time, not per segment.
    AnimationCurve longSegment({{0, 0, 0, 1}, {10, 10, 1, 0}});
    EXPECT_NEAR(longSegment.Evaluate(5), 5, 1e-4f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysByDefault) {
    AnimationCurve curve({{1, 3}, {2, 5}});
    ExpectSamples(curve, {{-10, 3}, {0.99f, 3}, {2.01f, 5}, {100, 5}}, "clamped");
}

TEST(AnimationCurve, RepeatsAndBouncesWhenWrapped) {
    AnimationCurve loop = AnimationCurve::Linear(0, 0, 2, 1);
    loop.preWrapMode = loop.postWrapMode = CurveWrapMode::Loop;
    // The keys span 2 units. Time 5.0 is two full rounds plus 1, halfway up, so 0.5; time -0.5
    // counts back from the end to 1.5, so 0.75.
    ExpectSamples(loop, {{0.5f, 0.25f}, {2.5f, 0.25f}, {5.0f, 0.5f}, {-0.5f, 0.75f}}, "loop");
    AnimationCurve bounce = AnimationCurve::Linear(0, 0, 2, 1);
    bounce.postWrapMode = CurveWrapMode::PingPong;
    // Past the end the curve runs backwards: 2.5 is 0.5 beyond the last key and reads as 1.5, so
    // 0.75. At 4.0 it is back at the start, and 4.5 climbs again to 0.25.
    ExpectSamples(bounce, {{2.5f, 0.75f}, {4.0f, 0.0f}, {4.5f, 0.25f}}, "ping-pong");
}

TEST(AnimationCurve, DegenerateCurvesGiveSafeValues) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    AnimationCurve single({{2, 9}});
    ExpectSamples(single, {{-5, 9}, {2, 9}, {50, 9}}, "one key");
    EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(NAN), 0);
    AnimationCurve sameTime({{1, 4}, {1, 6}});
    // The segment between these keys has zero length, so dividing by it would give NaN or
    // infinity. Either key's value would pass here.
    EXPECT_TRUE(std::isfinite(sameTime.Evaluate(1)));
}

TEST(AnimationCurve, AnInfiniteSlopeHoldsTheValueToTheNextKey) {
    // Put into the Hermite formula, an infinite slope would give infinity or NaN, so such a
    // segment must be handled as a step: 1 right up to the key at time 1, then 2.
    AnimationCurve steps({{0, 1, 0, INFINITY}, {1, 2, INFINITY, 0}});
    ExpectSamples(steps, {{0, 1}, {0.99f, 1}, {1, 2}}, "step");
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve;
    // AddKey returns the index at which the key landed. Time 0 goes in front of time 2 and so also
    // gets 0, and time 1 lands between them at 1.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 5), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);  // a key already stands there
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.Evaluate(1), 5);
    AnimationCurve authored;
    // Writing to keys directly bypasses the ordering done by AddKey, so Evaluate has to give
    // correct values even before SortKeys is called.
    authored.keys = {{2, 0}, {0, 0}, {1, 10}};  // written out of order, as a file may list them
    ExpectSamples(authored, {{-1, 0}, {0.5f, 5}, {1, 10}, {1.5f, 5}, {3, 0}}, "unsorted keys");
    authored.SortKeys();
    EXPECT_EQ(authored.keys[1].time, 1);
}

}  // namespace
