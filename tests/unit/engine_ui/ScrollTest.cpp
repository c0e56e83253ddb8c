#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// A vertical list: a 400 x 300 view at (100, 100) with a 400 x 900 content of nine 100-unit
// rows, pinned at the top of the view, and a vertical scrollbar beside it.
struct List : UiFixture {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeBox("View", canvas, 100, 100, 400, 300);
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
    int rowClicks = 0;

    List() {
        view->AddComponent<RectMask2D>();
        GameObject* c = world.CreateGameObject("Content", &view->transform());
        content = c->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 900};
        for (int i = 0; i < 9; ++i) MakeButton("Row" + std::to_string(i), c, 0, 800 - 100.0f * i, "row", &rowClicks);
        GameObject* track = MakeBox("Track", canvas, 500, 100, 20, 300);
        bar = track->AddComponent<Scrollbar>();
        bar->direction = Scrollbar::Direction::BottomToTop;
        GameObject* handle = world.CreateGameObject("Handle", &track->transform());
        bar->handleRect = handle->AddComponent<RectTransform>();
        bar->handleRect->sizeDelta = {0, 0};
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->verticalScrollbar = bar;
        scroll->OnDisable();  // re-enable with the fields set, as a scene load would
        scroll->OnEnable();
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        events.Pointer(At(PointerPhase::Down, from));
        for (int i = 1; i <= steps; ++i) events.Pointer(At(PointerPhase::Move, from + (to - from) * (float(i) / steps)));
        events.Pointer(At(PointerPhase::Up, to));
    }
};

TEST(ScrollRect, StartsAtTheTopAndDraggingUpShowsLaterRows) {
    List ui;
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 1, 1e-5);
    EXPECT_NEAR(ui.bar->size, 300.0f / 900.0f, 1e-5);
    EXPECT_NEAR(ui.bar->value, 1, 1e-5);
    ui.Drag({300, 150}, {300, 350});  // 200 units up
    EXPECT_NEAR(ui.content->CanvasRect().max().y, 400 + 200, 1e-3);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 1 - 200.0f / 600.0f, 1e-4);
    EXPECT_NEAR(ui.bar->value, ui.scroll->verticalNormalizedPosition(), 1e-5);
}

TEST(ScrollRect, ADragThatStartsOnARowScrollsInsteadOfClicking) {
    List ui;
    ui.Drag({300, 350}, {300, 380});
    EXPECT_EQ(ui.rowClicks, 0);
    ui.Tap({300, 350});
    EXPECT_EQ(ui.rowClicks, 1);
}

TEST(ScrollRect, TheContentNeverLeavesTheView) {
    List ui;
    ui.Drag({300, 350}, {300, 150});  // pull down at the top: nothing to show above
    EXPECT_NEAR(ui.content->CanvasRect().max().y, 400, 1e-3);
    ui.Drag({300, 110}, {300, 1000}, 10);  // far past the bottom
    EXPECT_NEAR(ui.content->CanvasRect().y, 100, 1e-3);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 0, 1e-5);
}

TEST(ScrollRect, RowsScrolledOutOfTheViewCannotBePressed) {
    List ui;
    // Row0 fills the top 100 units of the view; Row3 is below the view.
    EXPECT_EQ(ui.events.HandlerAt({300, 350})->name, "Row0");
    ui.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(ui.events.HandlerAt({300, 350})->name, "Row6");
    EXPECT_EQ(ui.events.HandlerAt({300, 450}), nullptr);  // Row3 is there now, but outside the view
}

TEST(ScrollRect, TheScrollbarMovesTheView) {
    List ui;
    std::vector<Vector2> seen;
    ui.scroll->onValueChanged.AddListener(&seen, [&](Vector2 v) { seen.push_back(v); });
    ui.bar->SetValue(0.5f);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_EQ(seen.size(), 1u);
    ui.Tap({510, 100});  // the bottom of the track
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST(Scrollbar, APressCentresTheHandleUnderThePointer) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    GameObject* track = ui.MakeBox("Track", canvas, 100, 100, 500, 40);
    auto* bar = track->AddComponent<Scrollbar>();
    GameObject* handle = ui.world.CreateGameObject("Handle", &track->transform());
    bar->handleRect = handle->AddComponent<RectTransform>();
    bar->handleRect->sizeDelta = {0, 0};
    bar->SetSize(0.2f);
    std::vector<float> values;
    bar->onValueChanged.AddListener(&values, [&](float v) { values.push_back(v); });

    ui.Tap({350, 120});  // the middle of the track
    EXPECT_NEAR(bar->value, 0.5f, 1e-5);
    EXPECT_EQ(RectTransform::CanvasRectOf(*handle), Rect(300, 100, 100, 40));
    ui.Tap({120, 120});  // before the first handle length: clamped to 0
    EXPECT_EQ(bar->value, 0.0f);

    bar->numberOfSteps = 3;  // 0, 0.5, 1
    bar->SetValue(0.7f);
    EXPECT_EQ(bar->value, 0.5f);
    bar->SetValue(0.6f);  // snaps to the value it has: no change, no event
    bar->SetValue(0.8f);
    EXPECT_EQ(bar->value, 1.0f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.0f, 0.5f, 1.0f}));

    bar->direction = Scrollbar::Direction::RightToLeft;
    bar->SetValue(0);
    EXPECT_EQ(RectTransform::CanvasRectOf(*handle), Rect(500, 100, 100, 40));
}

}  // namespace

namespace {

TEST(Scrollbar, AuthoredValuesOutOfRangeAreBroughtIntoTheTrack) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    GameObject* track = ui.MakeBox("Track", canvas, 0, 0, 100, 20);
    track->SetActive(false);  // fields first, as a scene file sets them before the object wakes
    auto* bar = track->AddComponent<Scrollbar>();
    bar->handleRect = ui.world.CreateGameObject("Handle", &track->transform())->AddComponent<RectTransform>();
    bar->value = 7;
    bar->size = -1;
    track->SetActive(true);
    EXPECT_EQ(bar->value, 1.0f);
    EXPECT_EQ(bar->size, 0.0f);
    EXPECT_EQ(bar->handleRect->anchorMin.x, 1.0f);
    EXPECT_EQ(bar->handleRect->anchorMax.x, 1.0f);
}

}  // namespace
