#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/UITween_Element.h"
#include "WindowRig.h"

using UI::RepeatType;
using UI::UiElementTweenType;
using UI::UITween_Element;
using ui_test::WindowRig;

namespace {

// An element as a scene file makes it: fields set before Awake and OnEnable.
UITween_Element* MakeElement(WindowRig& rig, UiElementTweenType type, RepeatType repeat, float strength = 1,
                             engine::Vector2 size = {100, 80}) {
    rig.world.BeginBatch();
    engine::GameObject* o = rig.world.CreateGameObject("Element", &rig.screen->transform());
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {5, 5};
    rect->sizeDelta = size;
    auto* tween = o->AddComponent<UITween_Element>();
    tween->tweenType = type;
    tween->repeatType = repeat;
    tween->strength = strength;
    rig.world.EndBatch();
    return tween;
}

// Steps whole frames until `fixedSteps` more physics steps have run (0.02 s each).
void FixedSteps(WindowRig& rig, int fixedSteps) { testing_support::StepFrames(rig.world, fixedSteps, 0.02f); }

float Y(UITween_Element* e) { return e->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y; }

TEST(UITweenElement, AHoverOfStrengthTenSwingsBetweenMinusAndPlusTenEveryTwoSeconds) {
    WindowRig rig;
    UITween_Element* hover = MakeElement(rig, UiElementTweenType::Hover, RepeatType::Loop, 10);
    EXPECT_NEAR(Y(hover), -10, 1e-4f);  // absolute: the position taken at creation is not added
    FixedSteps(rig, 50);                // 1 s
    EXPECT_NEAR(Y(hover), 10, 1e-4f);
    FixedSteps(rig, 25);  // 1.5 s: half way back, through the middle
    EXPECT_NEAR(Y(hover), 0, 1e-3f);
    FixedSteps(rig, 25);  // 2 s: the next period begins
    EXPECT_NEAR(Y(hover), -10, 1e-4f);
    float low = 100, high = -100;
    for (int i = 0; i < 200; ++i) {
        FixedSteps(rig, 1);
        low = std::min(low, Y(hover));
        high = std::max(high, Y(hover));
    }
    EXPECT_NEAR(low, -10, 1e-3f);
    EXPECT_NEAR(high, 10, 1e-3f);
    EXPECT_FLOAT_EQ(hover->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x, 0);
}

TEST(UITweenElement, DisablingStopsTheMotionWhereItIs) {
    WindowRig rig;
    UITween_Element* hover = MakeElement(rig, UiElementTweenType::Hover, RepeatType::Loop, 10);
    FixedSteps(rig, 26);  // 0.5 s
    const float stopped = Y(hover);
    hover->SetEnabled(false);
    FixedSteps(rig, 30);
    EXPECT_FLOAT_EQ(Y(hover), stopped);
    hover->SetEnabled(true);  // starts again from the start of its curve
    EXPECT_NEAR(Y(hover), -10, 1e-4f);
}

TEST(UITweenElement, ASizeUpGrowsTheHeightOnceOverHalfASecond) {
    WindowRig rig;
    UITween_Element* grow = MakeElement(rig, UiElementTweenType::SizeUp, RepeatType::Once, 1, {100, 80});
    auto* rect = grow->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->sizeDelta, (engine::Vector2{100, 0}));  // the first step sets it at once
    FixedSteps(rig, 12);  // t = 0.48: 80 (3t^2 - 2t^3)
    EXPECT_NEAR(rect->sizeDelta.y, 37.60128f, 1e-3f);
    FixedSteps(rig, 12);  // t = 0.96
    EXPECT_NEAR(rect->sizeDelta.y, 79.62624f, 1e-3f);
    FixedSteps(rig, 1);  // 25 steps of a float 0.02 s fall a hair short of 0.5 s: a last step at t = 1
    EXPECT_NEAR(rect->sizeDelta.y, 80, 1e-3f);
    rect->sizeDelta.y = 55;
    FixedSteps(rig, 10);  // done: nothing moves it any more
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 55);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 100);
    // LoopLimited does not start at all.
    UITween_Element* still = MakeElement(rig, UiElementTweenType::SizeUp, RepeatType::LoopLimited);
    FixedSteps(rig, 10);
    EXPECT_EQ(still->gameObject().GetComponent<engine::RectTransform>()->sizeDelta, (engine::Vector2{100, 80}));
}

TEST(UITweenElement, ARotateSpinsAtStrengthDegreesPerSecond) {
    WindowRig rig;
    UITween_Element* spin = MakeElement(rig, UiElementTweenType::Rotate, RepeatType::Loop, 90);
    FixedSteps(rig, 49);  // one turn of 1.8 degrees at once, then one per step: 50 in all
    const engine::Quaternion turned = spin->transform().localRotation();
    const engine::Vector3 right = turned * engine::Vector3{1, 0, 0};
    EXPECT_NEAR(right.x, 0, 1e-3f);
    EXPECT_NEAR(std::fabs(right.y), 1, 1e-3f);
}

TEST(UITweenElement, AShakeWaitsHalfASecondThenWobblesAndRestsUntilItsTwoSecondCycleRepeats) {
    WindowRig rig;
    UITween_Element* shake = MakeElement(rig, UiElementTweenType::Shake, RepeatType::Loop, 20);
    auto angle = [&] {
        const engine::Vector3 up = shake->transform().localRotation() * engine::Vector3{0, 1, 0};
        return std::atan2(-up.x, up.y) * 180 / 3.14159265f;
    };
    FixedSteps(rig, 24);  // under 0.5 s: still
    EXPECT_NEAR(angle(), 0, 1e-3f);
    // From the end of the wait, the curve's peak (0.5 at 0.25 s) turns it by 10 degrees.
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        FixedSteps(rig, 1);
        peak = std::max(peak, std::fabs(angle()));
    }
    EXPECT_NEAR(peak, 10, 0.5f);
    FixedSteps(rig, 20);  // at rest in the second half of the cycle
    EXPECT_NEAR(angle(), 0, 1e-3f);
}

}  // namespace
