/*
 * Plays window animations frame by frame and compares position, opacity and scale with the values
 * their curves give. Each test builds a fresh rig, starts the motion with Show or Hide and then
 * advances the world by frames of 1/60 s, so a slide of 0.5 s takes 30 frames and a pop-up or fade
 * of 0.25 s takes 15. Slide offsets are measured from the window's authored place, to which it
 * returns when a hide ends.
 */
#include <gtest/gtest.h>

#include "WindowRig.h"

using UI::UiTweenHideType;
using UI::UiTweenType;
using UI::Window;
using ui_test::AlphaOf;
using ui_test::PositionOf;
using ui_test::WindowRig;

namespace {

// The sign of an offset tells the side: a Reverse hide leaves by the side the window came from, a
// Next hide carries on across. SlideDown enters from +y, so Reverse ends towards +y and Next
// towards -y.
struct SlideCase {
    UiTweenType type;
    UiTweenHideType hide;
    engine::Vector2 atHalfShow;  // offset from its place at t = 0.5 of the show
    engine::Vector2 atHalfHide;  // and of the hide
};

TEST(UITweenWindow, SlidesAreWhereTheirCurvesSayAtHalfTime) {
    // In: 500 (1-t)^3 = 62.5 at t = 0.5. Out: 500 (1-(1-t)^3) = 437.5 at t = 0.5.
    const SlideCase cases[] = {
        {UiTweenType::SlideDown, UiTweenHideType::Reverse, {0, 62.5f}, {0, 437.5f}},
        {UiTweenType::SlideDown, UiTweenHideType::Next, {0, 62.5f}, {0, -437.5f}},
        {UiTweenType::SlideUp, UiTweenHideType::Reverse, {0, -62.5f}, {0, -437.5f}},
        {UiTweenType::SlideUp, UiTweenHideType::Next, {0, -62.5f}, {0, 437.5f}},
        {UiTweenType::SlideLeft, UiTweenHideType::Reverse, {62.5f, 0}, {437.5f, 0}},
        {UiTweenType::SlideLeft, UiTweenHideType::Next, {62.5f, 0}, {-437.5f, 0}},
        {UiTweenType::SlideRight, UiTweenHideType::Reverse, {-62.5f, 0}, {-437.5f, 0}},
        {UiTweenType::SlideRight, UiTweenHideType::Next, {-62.5f, 0}, {437.5f, 0}},
    };
    // A place away from the origin shows that the curve is added to the authored position:
    // SlideDown stands at y = 150 + 62.5 = 212.5 halfway through its show.
    const engine::Vector2 place{-200, 150};
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", hide " << int(c.hide));
        WindowRig rig;
        Window* window = rig.MakeAnimatedWindow("Slide", c.type, c.hide, place);
        window->Show();
        rig.Frames(15);  // 0.25 s of 0.5 s
        EXPECT_NEAR(PositionOf(*window).x, place.x + c.atHalfShow.x, 1e-3f);
        EXPECT_NEAR(PositionOf(*window).y, place.y + c.atHalfShow.y, 1e-3f);
        EXPECT_NEAR(AlphaOf(*window), 1, 1e-5f);  // the group is opaque at half time
        // Completes the show, so that the hide starts from rest at the authored place.
        rig.Frames(15);
        window->Hide();
        rig.Frames(15);
        EXPECT_NEAR(PositionOf(*window).x, place.x + c.atHalfHide.x, 1e-3f);
        EXPECT_NEAR(PositionOf(*window).y, place.y + c.atHalfHide.y, 1e-3f);
        EXPECT_NEAR(AlphaOf(*window), 0, 1e-5f);
        // The group is already clear, but the canvas has to stay on until the movement ends, 15
        // frames later.
        EXPECT_TRUE(window->IsCanvasEnabled());
        rig.Frames(15);
        EXPECT_FALSE(window->IsCanvasEnabled());
        EXPECT_EQ(PositionOf(*window), place);
    }
}

TEST(UITweenWindow, TheGroupFadesTwiceAsFastAsTheMovement) {
    WindowRig rig;
    Window* window = rig.MakeAnimatedWindow("Slide", UiTweenType::SlideDown);
    window->Show();
    rig.Frames(6);  // t = 0.2
    // 6 of 30 frames give t = 0.2, and the alpha runs at 2t = 0.4, while the position is still at
    // 500 * 0.512 = 256.
    EXPECT_NEAR(AlphaOf(*window), 0.4f, 1e-4f);
    EXPECT_NEAR(PositionOf(*window).y, 500 * 0.8f * 0.8f * 0.8f, 1e-2f);
}

TEST(UITweenWindow, APopupOvershootsAndLeavesItsChildAtHalfScaleUntilTheNextShow) {
    WindowRig rig;
    Window* window = rig.MakeAnimatedWindow("Reward", UiTweenType::Popup);
    engine::Transform& panel = *window->transform().GetChild(0);
    window->Show();
    // Show applies the start of the curve itself, before a frame has run.
    EXPECT_NEAR(panel.localScale().x, 0.5f, 1e-5f);
    rig.Frames(7);
    window->rect()->sizeDelta = {10, 10};  // a layout change meanwhile; the end restores the size
    rig.Frames(1);  // 8 frames: 0.1333 s of 0.25 s
    const float t = 8.0f / 60 / 0.25f;
    EXPECT_NEAR(panel.localScale().x, window->MyTween()->curveIn.Evaluate(t), 1e-5f);
    // At t = 0.533 the scale is just past the curve's middle, where it is 1.1, so the panel is
    // larger than its final size.
    EXPECT_GT(panel.localScale().x, 1.05f);
    // The depth scale is 0 during the motion and becomes 1 only with the final {1, 1, 1}.
    EXPECT_FLOAT_EQ(panel.localScale().z, 0);
    // This makes 16 frames, one more than the 15 that fill 0.25 s, so rounding in the summed time
    // cannot leave the animation unfinished.
    rig.Frames(8);
    EXPECT_EQ(panel.localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(window->rect()->sizeDelta, (engine::Vector2{800, 600}));
    EXPECT_FLOAT_EQ(window->MyTween()->curveIn.Evaluate(0.5f), 1.1f);

    window->Hide();
    rig.Frames(16);
    EXPECT_FALSE(window->IsCanvasEnabled());
    // The end of the hide does not put the panel back to full scale; the next Show sets the exact
    // 0.5 again.
    EXPECT_NEAR(panel.localScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(panel.localScale().y, 0.5f, 0.05f);
    window->Show();
    EXPECT_NEAR(panel.localScale().x, 0.5f, 1e-5f);
}

TEST(UITweenWindow, AFadeOnlyFadesAndTheCurvesFollowTheirType) {
    WindowRig rig;
    Window* window = rig.MakeAnimatedWindow("Notice", UiTweenType::Fade);
    UI::UITween_Window* tween = window->MyTween();
    EXPECT_FLOAT_EQ(tween->duration, 0.25f);
    EXPECT_EQ(tween->tweenProperty, UI::TweenProperty::Scale);
    window->Show();
    // 3 frames are 0.05 s of 0.25 s; the alpha again runs at twice t.
    rig.Frames(3);  // t = 0.2
    EXPECT_NEAR(AlphaOf(*window), 0.4f, 1e-4f);
    EXPECT_EQ(PositionOf(*window), (engine::Vector2{0, 0}));
    // The tween's property is Scale, yet a fade leaves the panel's scale alone.
    EXPECT_FLOAT_EQ(window->transform().GetChild(0)->localScale().x, 1);

    tween->tweenType = UiTweenType::SlideRight;
    // Duration, axis and both curves are worked out from the type, so a type changed after Awake
    // needs this call before they are read.
    tween->ResetCurve();
    EXPECT_FLOAT_EQ(tween->duration, 0.5f);
    EXPECT_EQ(tween->axis, (engine::Vector2{1, 0}));
    EXPECT_FLOAT_EQ(tween->curveIn.Evaluate(0), -500);
    // With the default Reverse hide, the way out ends at the offset where the way in began.
    EXPECT_FLOAT_EQ(tween->curveOut.Evaluate(1), -500);
}

TEST(UITweenWindow, AnimateOnlyFirstChildMovesTheChildAndARootWindowSlidesToTheOrigin) {
    WindowRig rig;
    Window* window = rig.MakeWindow<Window>(
        "Picker",
        [&](engine::GameObject& o, Window& w) {
            w.isRoot = true;
            o.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
            auto* tween = o.AddComponent<UI::UITween_Window>();
            tween->tweenType = UiTweenType::SlideDown;
            // Must be set before Awake, like the other fields; the tween then takes the rectangle
            // of child 0 as its own.
            tween->animateOnlyFirstChild = true;
            engine::GameObject* body = rig.world.CreateGameObject("Body", &o.transform());
            body->AddComponent<engine::RectTransform>()->anchoredPosition = {0, 0};
        },
        {30, 30});
    engine::RectTransform* body = window->transform().GetChild(0)->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(window->MyTween()->rect(), body);
    window->Show();
    rig.Frames(15);
    EXPECT_NEAR(body->anchoredPosition.y, 62.5f, 1e-3f);
    // The offset of 62.5 is on the child alone, while the root window has left its authored {30,
    // 30} for the origin.
    EXPECT_EQ(window->rect()->anchoredPosition, (engine::Vector2{0, 0}));
}

}  // namespace
