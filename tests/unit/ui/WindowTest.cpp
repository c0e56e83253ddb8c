/*
 * Checks in which order Show and Hide switch a window's canvas, input receiver and group, with and
 * without an animation. Without one, everything changes inside the call. With one, Show turns on
 * the canvas and the receiver first and makes the group interactable at the end, while Hide turns
 * the receiver off first and the canvas last. The animated tests step the rig by frames of 1/60 s,
 * 30 of them to a slide.
 */
#include <gtest/gtest.h>

#include "WindowRig.h"

using UI::UiTweenHideType;
using UI::UiTweenType;
using UI::Window;
using ui_test::AlphaOf;
using ui_test::ExpectShown;
using ui_test::PositionOf;
using ui_test::WindowRig;

namespace {

// Counts the hooks the base calls, as a subclass of the game would see them.
struct CountingWindow : Window {
    int afterAwake = 0, finishedTweenIn = 0;
    void AfterAwake() override { ++afterAwake; }
    void FinishedTweenIn() override {
        // The base version runs first, so the work it does at the end of a show is not lost by
        // counting.
        Window::FinishedTweenIn();
        ++finishedTweenIn;
    }
};

TEST(Window, WithoutAnimationShowAndHideSwitchEverythingAtOnce) {
    WindowRig rig;
    auto* window = rig.MakeWindow<CountingWindow>("Settings");
    // Awake has already run when MakeWindow returns, because it ends the batch itself.
    EXPECT_EQ(window->afterAwake, 1);
    ExpectShown(*window, false);
    window->Show();
    EXPECT_TRUE(window->startedShowing());
    ExpectShown(*window, true);
    window->Hide();
    EXPECT_FALSE(window->startedShowing());
    ExpectShown(*window, false);
    window->Hide();  // hiding a hidden window runs again and changes nothing
    ExpectShown(*window, false);
    window->Show(7);  // the base ignores the parameter
    ExpectShown(*window, true);
    // Two shows have run by now, but the hook belongs to the animation and stays silent without
    // one.
    EXPECT_EQ(window->finishedTweenIn, 0);
}

TEST(Window, TheShowAnimationEnablesAtOnceAndHandsOverInteractionAtTheEnd) {
    WindowRig rig;
    auto* window = rig.MakeAnimatedWindow<CountingWindow>("Missions", UiTweenType::SlideDown);
    int started = 0, finished = 0;
    // The listeners must be added before Show, which raises OnShowStart within the call: started
    // is 1 before a frame has passed.
    window->MyTween()->OnShowStart.AddListener([&] { ++started; });
    window->MyTween()->OnShowFinished.AddListener([&] { ++finished; });
    window->Show();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(window->IsCanvasEnabled());
    EXPECT_TRUE(window->MyGraphicRaycaster()->enabled());
    EXPECT_FALSE(window->MyCanvasGroup()->interactable);
    EXPECT_FLOAT_EQ(AlphaOf(*window), 0);
    EXPECT_FLOAT_EQ(PositionOf(*window).y, 500);
    // One frame short of the end, at 0.483 s, the group still refuses interaction.
    rig.Frames(29);
    EXPECT_FALSE(window->MyCanvasGroup()->interactable);
    EXPECT_EQ(finished, 0);
    rig.Frames(1);  // 0.5 s
    ExpectShown(*window, true);
    EXPECT_FLOAT_EQ(PositionOf(*window).y, 0);
    EXPECT_EQ(window->finishedTweenIn, 1);
    EXPECT_EQ(finished, 1);
}

TEST(Window, ASecondShowDoesNotRestartTheAnimation) {
    WindowRig rig;
    auto* window = rig.MakeAnimatedWindow("Map", UiTweenType::SlideDown);
    window->Show();
    rig.Frames(10);
    window->Show();
    rig.Frames(5);  // 15 frames of 1/60 s: half of the 0.5 s slide
    // A restart at the second Show would leave only 5 frames played, t = 1/6, and the window at
    // 500 * (5/6)^3, about 289.
    EXPECT_NEAR(PositionOf(*window).y, 62.5f, 1e-3f);
}

TEST(Window, WithoutPlayTweenInAWindowWithAnAnimationShowsAtOnce) {
    WindowRig rig;
    auto* window = rig.MakeAnimatedWindow("Store", UiTweenType::SlideLeft);
    // This switch affects the way in only; the hide below keeps its animation until playTweenOut
    // is cleared too.
    window->playTweenIn = false;
    window->Show();
    ExpectShown(*window, true);
    EXPECT_FLOAT_EQ(PositionOf(*window).x, 0);
    // Hiding still animates: the input receiver goes at once, the canvas at the end.
    window->Hide();
    EXPECT_FALSE(window->MyGraphicRaycaster()->enabled());
    EXPECT_TRUE(window->IsCanvasEnabled());
    rig.Frames(30);
    ExpectShown(*window, false);
    EXPECT_FLOAT_EQ(PositionOf(*window).x, 0);  // back in its place, hidden
    window->playTweenOut = false;
    window->Show();
    window->Hide();
    ExpectShown(*window, false);
}

TEST(Window, AShowDuringTheHideStartsTheShowFromTheBeginning) {
    WindowRig rig;
    auto* window = rig.MakeAnimatedWindow("Inventory", UiTweenType::SlideUp, UiTweenHideType::Reverse, {100, 40});
    int hidden = 0;
    window->MyTween()->OnHideFinished.AddListener([&] { ++hidden; });
    window->Show();
    rig.Frames(30);
    window->Hide();
    rig.Frames(10);
    // After 10 of 30 frames the hide has moved 500 * (1 - (2/3)^3), about 352, so y is near -312.
    EXPECT_LT(PositionOf(*window).y, 40 - 100);  // well on its way down
    window->Show();
    // The new show starts 500 below the authored y of 40, not from where the hide had got to.
    EXPECT_FLOAT_EQ(PositionOf(*window).y, 40 - 500);
    EXPECT_FLOAT_EQ(AlphaOf(*window), 0);
    EXPECT_TRUE(window->MyGraphicRaycaster()->enabled());
    // The hide had 20 frames left, so it would have finished within these 30 if the new show had
    // not ended it.
    rig.Frames(30);
    ExpectShown(*window, true);
    EXPECT_EQ(PositionOf(*window), (engine::Vector2{100, 40}));
    EXPECT_EQ(hidden, 0);  // the hide never finished
}

TEST(Window, ARootWindowStretchesOverItsParent) {
    WindowRig rig;
    auto* window = rig.MakeWindow<Window>(
        "Lobby",
        [](engine::GameObject& o, Window& w) {
            w.isRoot = true;
            auto* rect = o.GetComponent<engine::RectTransform>();
            rect->SetAnchors({0, 0}, {1, 1});
            o.transform().SetLocalScale({0.5f, 0.5f, 1});
        },
        {30, 30});
    engine::RectTransform* rect = window->rect();
    // With the anchors on the parent's corners, zero offsets mean the same rectangle as the
    // parent; the authored 800 x 600 and {30, 30} are dropped during Awake.
    EXPECT_EQ(rect->offsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (engine::Vector2{0, 0}));
    // The authored half scale is reset as well, or the window would cover only part of its parent.
    EXPECT_EQ(window->transform().localScale(), (engine::Vector3{1, 1, 1}));
    // Moved after Awake on purpose: Show has to bring a root window back to the origin by itself.
    rect->anchoredPosition = {12, 12};
    window->Show();
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 0}));
    // The width now comes from the screen canvas.
    EXPECT_EQ(rect->CanvasRect().width, 1920);
}

}  // namespace
