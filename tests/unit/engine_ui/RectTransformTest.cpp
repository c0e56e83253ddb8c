/*
 * Checks the layout arithmetic: how anchors, pivot, position and size turn into a rectangle in
 * canvas space, and how a canvas scales that to screen pixels. Two tables drive the parameterised
 * tests, one for placement inside a parent and one for screen sizes. The remaining tests cover
 * corner offsets, nesting, scaling and objects that have no RectTransform. The canvas measures
 * 1920 x 1080 units unless the screen changes it.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// One row of the placement table; the text in what appears in a failure message.
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in canvas space, inside an 800 x 600 panel whose lower-left is at (100, 50)
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleInsideItsParent) {
    const LayoutCase& c = GetParam();
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    GameObject* panel = ui.MakeBox("Panel", canvas, 100, 50, 800, 600);
    GameObject* child = ui.world.CreateGameObject("Child", &panel->transform());
    auto* rt = child->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;

    // The comparison is exact, which works because the fractions in the table, such as 0.5 and
    // 0.25, have exact binary forms.
    EXPECT_EQ(rt->CanvasRect(), c.expected) << c.what << ": got " << rt->CanvasRect().x << "," << rt->CanvasRect().y << " "
                                            << rt->CanvasRect().width << "x" << rt->CanvasRect().height;
    // The local rectangle has the same size because nothing here is scaled.
    EXPECT_EQ(rt->rect().size(), c.expected.size()) << c.what;
}

// The size is the anchors' share of the parent plus sizeDelta, and the pivot sits at the anchor
// point plus anchoredPosition. For the moved centre anchor, the panel's centre (500, 350) plus
// (30, -20) is (530, 330), and half the size less gives (480, 280). For the 20-unit margin, 800 -
// 40 and 600 - 40 give 760 x 560. For the top strip, the pivot is on the upper edge at 650, so the
// strip starts at 550.
INSTANTIATE_TEST_SUITE_P(
    AnchorsPivotsAndOffsets, RectLayout,
    ::testing::Values(
        LayoutCase{"point anchor at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {450, 300, 100, 100}},
        LayoutCase{"centre anchor moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 100}, {480, 280, 100, 100}},
        LayoutCase{"upper-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 50}, {690, 590, 200, 50}},
        LayoutCase{"lower-left pivot on a centre anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 40}, {500, 350, 100, 40}},
        LayoutCase{"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 800, 600}},
        LayoutCase{"stretched with a 20-unit margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 70, 760, 560}},
        LayoutCase{"stretched across, fixed height", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, 80}, {150, 310, 700, 80}},
        LayoutCase{"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {100, 550, 800, 100}},
        LayoutCase{"stretched between anchors at a quarter", {0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0},
                   {300, 200, 400, 300}}));

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    auto* rt = ui.world.CreateGameObject("Window", &canvas->transform())->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot, so that a setter which ignored it would give wrong numbers.
    rt->pivot = {0.25f, 0.75f};
    rt->anchoredPosition = {40, -30};
    rt->sizeDelta = {-100, -60};
    // With these values the upper-right offset is (-35, -45): 40 - 100 * 0.75 across and -30 - 60
    // * 0.25 up.
    const Vector2 upperRight = rt->offsetMax();

    // To hold the other corner still, both size and position must change: sizeDelta becomes (-45,
    // -65).
    rt->SetOffsetMin({10, 20});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), upperRight);

    // Both corners at zero: the window covers its parent exactly, whatever its pivot.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    EXPECT_EQ(rt->CanvasRect(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(rt->sizeDelta, Vector2(0, 0));
}

TEST(RectTransform, NestedRectanglesAddUpAndScaleAboutTheirPivot) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    GameObject* panel = ui.MakeBox("Panel", canvas, 100, 50, 800, 600);
    GameObject* inner = ui.MakeBox("Inner", panel, 200, 100, 400, 300);
    GameObject* leaf = ui.MakeBox("Leaf", inner, 10, 20, 50, 50);
    // The offsets add up: 100 + 200 + 10 across and 50 + 100 + 20 up.
    EXPECT_EQ(RectTransform::CanvasRectOf(*leaf), Rect(310, 170, 50, 50));

    // Scaling the inner panel by 2 about its lower-left pivot doubles everything inside it.
    inner->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(RectTransform::CanvasRectOf(*inner), Rect(300, 150, 800, 600));
    // The leaf's offset of (10, 20) doubles to (20, 40) from the fixed corner (300, 150).
    EXPECT_EQ(RectTransform::CanvasRectOf(*leaf), Rect(320, 190, 100, 100));
    // Its own rectangle does not change with the scale.
    EXPECT_EQ(inner->GetComponent<RectTransform>()->rect(), Rect(0, 0, 400, 300));
}

TEST(RectTransform, AnObjectWithoutRectTransformFillsItsParent) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    GameObject* panel = ui.MakeBox("Panel", canvas, 100, 50, 800, 600);
    GameObject* plain = ui.world.CreateGameObject("Group", &panel->transform());
    // Its position counts from the panel's corner, since the plain object between them adds no
    // offset: 100 + 10 and 50 + 10.
    GameObject* leaf = ui.MakeBox("Leaf", plain, 10, 10, 20, 20);
    EXPECT_EQ(RectTransform::CanvasRectOf(*plain), Rect(100, 50, 800, 600));
    EXPECT_EQ(RectTransform::CanvasRectOf(*leaf), Rect(110, 60, 20, 20));
}

// One row of the screen table. A match of 0 scales by width, 1 by height, and values between blend
// the two.
struct ScreenCase {
    int width, height;
    float match;
    float scale;
    Vector2 canvasSize;
};

class CanvasScaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaling, KeepsTheReferenceLayoutOnOtherScreens) {
    const ScreenCase& c = GetParam();
    UiFixture ui;
    ScriptedInput script;
    InputSystem::Of(ui.world).SetProvider(&script);
    script.SetScreenSize(c.width, c.height);
    // The scripted screen size has to pass through a tick before the canvas is measured.
    ui.world.Tick(0.02f);
    GameObject* canvasObject = ui.MakeCanvas("Canvas");
    Canvas* canvas = canvasObject->GetComponent<Canvas>();
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(canvas->CanvasSize().x, c.canvasSize.x, 1e-2);
    EXPECT_NEAR(canvas->CanvasSize().y, c.canvasSize.y, 1e-2);
    // A box at the canvas's upper-right corner ends at the screen's upper-right pixel.
    GameObject* corner = ui.MakeBox("Corner", canvasObject, 0, 0, 100, 100);
    auto* rt = corner->GetComponent<RectTransform>();
    // With anchors and pivot all at the upper right and a zero position, the box's corner is the
    // canvas's corner.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    EXPECT_NEAR(rt->ScreenRect().max().x, float(c.width), 1e-2);
    EXPECT_NEAR(rt->ScreenRect().max().y, float(c.height), 1e-2);
    // The box is 100 canvas units wide, so its width in pixels shows the scale directly.
    EXPECT_NEAR(rt->ScreenRect().width, 100 * c.scale, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(ScreenCase{1920, 1080, 0, 1, {1920, 1080}},
                                           ScreenCase{3840, 2160, 0, 2, {1920, 1080}},
                                           ScreenCase{2400, 1080, 1, 1, {2400, 1080}},       // wide phone, match height
                                           ScreenCase{2400, 1080, 0, 1.25f, {1920, 864}},    // match width
                                           ScreenCase{960, 1080, 0.5f, 0.70710677f, {1357.6450f, 1527.3506f}}));

}  // namespace
