/*
 * Tries four UI controls, each in a fresh WindowRig: a tab with its window, a check-mark button, a
 * swipe surface and a canvas scaler. Clicks and swipes go through the rig's event system, by
 * object name or as hand-built pointer events, so the controls need a rect and an image to be hit.
 * Where the screen size matters, it is scripted and a frame is run before the control is added,
 * because the results are read straight after AddComponent.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "ui/CanvasAutoScaler.h"
#include "ui/SelectableBtn.h"
#include "ui/Swipeble.h"
#include "ui/Tab.h"
#include "WindowRig.h"

using ui_test::ExpectShown;
using ui_test::WindowRig;

namespace {

TEST(Tab, SelectingShowsItsWindowAndDeselectingHidesIt) {
    WindowRig rig;
    UI::Tab* tab = nullptr;
    // The Tab is added to the window's own object inside the setup callback, which also fills the
    // tab pointer used below.
    auto* window = rig.MakeWindow<UI::Window>("ToolsTab",
                                              [&](engine::GameObject& o, UI::Window&) { tab = o.AddComponent<UI::Tab>(); });
    EXPECT_EQ(tab->window(), window);
    tab->SelectTab(true);
    ExpectShown(*window, true);
    tab->SelectTab(false);
    ExpectShown(*window, false);
}

TEST(SelectableBtn, AClickFlipsTheCheckMarkAndTellsTheList) {
    WindowRig rig;
    engine::GameObject* cell = rig.world.CreateGameObject("Item Rock", &rig.screen->transform());
    auto* rect = cell->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {200, 200};
    cell->AddComponent<engine::Image>();
    cell->AddComponent<engine::Button>();
    auto* button = cell->AddComponent<UI::SelectableBtn>();
    engine::GameObject* check = rig.world.CreateGameObject("Check", &cell->transform());
    button->check = check->AddComponent<engine::Image>();
    // Once shown, the check mark lies over the cell; without this it could take the second click
    // in place of the button.
    check->GetComponent<engine::Image>()->raycastTarget = false;
    check->SetActive(false);
    button->SetID(3);
    std::vector<std::pair<int, bool>> changes;
    // The state is read when the callback fires, so the recorded pairs also prove that isChecked
    // is flipped before the list is told.
    button->onSelectionChanged = [&](UI::SelectableBtn& b) { changes.push_back({b.GetID(), b.isChecked}); };
    rig.Frames(1);  // Start binds the button

    engine::UiQuery ui(rig.events);
    ASSERT_TRUE(ui.Click("Item Rock"));
    EXPECT_TRUE(check->activeSelf());
    ASSERT_TRUE(ui.Click("Item Rock"));
    EXPECT_FALSE(check->activeSelf());
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}}));
    button->mainImage = cell->GetComponent<engine::Image>();
    button->SetImage("rock");
    EXPECT_EQ(cell->GetComponent<engine::Image>()->sprite, "rock");
}

// Records the distances a swipe reports.
struct SwipeRecorder : UI::Swipeble {
    std::vector<engine::Vector2> swipes;
    void DoneSwiping(float distX, float distY) override { swipes.push_back({distX, distY}); }
};

TEST(Swipeble, RangesFollowTheScreenAndASwipeReportsStartMinusEnd) {
    WindowRig rig;
    engine::ScriptedInput input;
    // The world keeps a pointer to input, which is declared after rig and therefore destroyed
    // first. The provider is cleared at the end of the test so the world never outlives it with a
    // dangling pointer.
    engine::InputSystem::Of(rig.world).SetProvider(&input);
    input.SetScreenSize(960, 2160);
    rig.Frames(1);
    engine::GameObject* surface = rig.world.CreateGameObject("Surface", &rig.screen->transform());
    auto* rect = surface->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the surface over its whole parent,
    // so the pointer positions below land on it.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->sizeDelta = {0, 0};
    surface->AddComponent<engine::Image>();
    auto* swipe = surface->AddComponent<SwipeRecorder>();
    EXPECT_FLOAT_EQ(swipe->swipingMinRangeX, 25);
    EXPECT_FLOAT_EQ(swipe->swipingMinRangeY, 100);

    engine::PointerEvent e;
    e.pointerId = 0;
    e.phase = engine::PointerPhase::Down;
    e.position = {600, 400};
    rig.events.Pointer(e);
    e.phase = engine::PointerPhase::Move;
    e.position = {300, 500};
    rig.events.Pointer(e);
    // Only the phase changes; the release happens at the last move position, {300, 500}.
    e.phase = engine::PointerPhase::Up;
    rig.events.Pointer(e);
    ASSERT_EQ(swipe->swipes.size(), 1u);
    // Start minus end gives 600 - 300 = 300 and 400 - 500 = -100, so a swipe towards smaller x
    // counts as positive.
    EXPECT_EQ(swipe->swipes[0], (engine::Vector2{300, -100}));
    engine::InputSystem::Of(rig.world).SetProvider(nullptr);
}

TEST(CanvasAutoScaler, ALongScreenMatchesTheHeightAndOthersTheWidth) {
    struct Case {
        int width, height;
        float match;
    };
    // What counts is the long side over the short one: 2400/1080 is about 2.22 and 1920/1080 about
    // 1.78, both matching the height, while 1920/1200 = 1.6 and 1024/768 = 1.33 match the width.
    // The 1080 x 2400 case shows that turning the screen upright does not change the answer.
    const Case cases[] = {{2400, 1080, 1}, {1080, 2400, 1}, {1920, 1200, 0}, {1920, 1080, 1}, {1024, 768, 0}};
    for (const Case& c : cases) {
        WindowRig rig;
        engine::ScriptedInput input;
        engine::InputSystem::Of(rig.world).SetProvider(&input);
        input.SetScreenSize(c.width, c.height);
        rig.Frames(1);
        engine::GameObject* o = rig.world.CreateGameObject("HUD");
        o->AddComponent<engine::RectTransform>();
        auto* canvas = o->AddComponent<engine::Canvas>();
        // Neither expected value is 0.5, so a scaler that left the canvas untouched would fail
        // every case.
        canvas->matchWidthOrHeight = 0.5f;
        o->AddComponent<UI::CanvasAutoScaler>();
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, c.match) << c.width << " x " << c.height;
        engine::InputSystem::Of(rig.world).SetProvider(nullptr);
    }
}

}  // namespace
