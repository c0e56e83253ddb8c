/*
 * Checks buttons in two ways: through UiQuery, which finds a control by name or label and clicks
 * it, and through raw pointer events sent to the event system. UiQuery acts like a finger, so it
 * refuses controls that are covered, disabled, inactive or off the screen, and logs why. Click
 * counters passed to the buttons show which one reacted, and how often.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiQuery.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Members are initialised in the order they are declared, so the canvas and the counters must stay
// above the buttons that use them.
struct Menu : UiFixture {
    GameObject* canvas = MakeCanvas("Canvas");
    int starts = 0, quits = 0;
    Button* start = MakeButton("StartButton", canvas, 100, 100, "ابدأ", &starts);
    Button* quit = MakeButton("QuitButton", canvas, 100, 300, "خروج", &quits);
    UiQuery query{events};
    LogCapture log;
};

TEST(UiQuery, AButtonClickedByItsLabelCallsOnClickExactlyOnce) {
    Menu ui;
    EXPECT_TRUE(ui.query.Click("ابدأ"));
    EXPECT_EQ(ui.starts, 1);
    EXPECT_EQ(ui.quits, 0);
    EXPECT_TRUE(ui.query.Click("QuitButton"));
    EXPECT_EQ(ui.quits, 1);
    EXPECT_EQ(ui.starts, 1);
}

TEST(UiQuery, ANonInteractableButtonTakesThePressAndDoesNothing) {
    Menu ui;
    ui.start->interactable = false;
    EXPECT_FALSE(ui.query.Click("StartButton"));
    EXPECT_EQ(ui.starts, 0);
    EXPECT_TRUE(ui.log.Contains("'StartButton' is not interactable"));
    // Under a group that is not interactable, the same.
    ui.start->interactable = true;
    // The button's own flag is true again, so the Disabled state below comes from the group on its
    // parent.
    ui.canvas->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(ui.query.Click("StartButton"));
    EXPECT_EQ(ui.starts, 0);
    EXPECT_EQ(ui.start->currentState(), Selectable::State::Disabled);
}

TEST(UiQuery, ACoveredButtonIsNotPressedAndNothingElseIsEither) {
    Menu ui;
    // Sorting order 5 puts the popup above the menu's canvas.
    GameObject* popup = ui.MakeCanvas("Popup", 5);
    int popupClicks = 0;
    GameObject* window = ui.MakeBox("Window", popup, 0, 0, 800, 800);
    ui.MakeButton("Close", window, 100, 100, "x", &popupClicks);  // right over StartButton
    // Click gives up instead of pressing whatever is on top, which is why the popup's counter
    // stays at 0 as well.
    EXPECT_FALSE(ui.query.Click("StartButton"));
    EXPECT_EQ(ui.starts, 0);
    EXPECT_EQ(popupClicks, 0);
    EXPECT_TRUE(ui.log.Contains("'StartButton' is covered by 'Close'"));
    // Hiding the window the way windows hide (group off) uncovers it.
    auto* group = window->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    // This is the setting that lets the pointer through; an alpha of 0 alone would still block it.
    group->blocksRaycasts = false;
    EXPECT_TRUE(ui.query.Click("StartButton"));
    EXPECT_EQ(ui.starts, 1);
    EXPECT_EQ(popupClicks, 0);
}

TEST(UiQuery, FindsOnlyActiveButtonsAndPrefersTheOneThePointerReaches) {
    Menu ui;
    EXPECT_EQ(ui.query.FindButton("nothing"), nullptr);
    ui.quit->gameObject().SetActive(false);
    EXPECT_EQ(ui.query.FindButton("خروج"), nullptr);
    EXPECT_FALSE(ui.query.Click("QuitButton"));
    EXPECT_TRUE(ui.log.Contains("no active control named or labelled 'QuitButton'"));

    // Two buttons with the same label: the one not covered is found.
    int other = 0;
    GameObject* popup = ui.MakeCanvas("Popup", 5);
    ui.MakeBox("Blocker", popup, 0, 0, 400, 250);  // covers StartButton only
    ui.MakeButton("SecondStart", ui.canvas, 600, 100, "ابدأ", &other);
    // StartButton comes first but is covered, so the search goes on to the second button with that
    // label.
    EXPECT_EQ(ui.query.FindButton("ابدأ")->gameObject().name, "SecondStart");
    // One label for two buttons: StartButton is covered and QuitButton is inactive, which leaves
    // SecondStart.
    EXPECT_EQ(ui.query.ReachableButtons(), (std::vector<std::string>{"ابدأ"}));
}

TEST(UiQuery, AButtonSlidOffTheScreenCannotBePressed) {
    Menu ui;
    int below = 0;
    // A box slid down out of sight (as the dialogue box hides) still stands under a pointer
    // there, but no finger can touch outside the glass.
    ui.MakeButton("Hidden", ui.canvas, 600, -200, "تحت", &below);
    EXPECT_FALSE(ui.query.Click("Hidden"));
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(ui.log.Contains("'Hidden' is off the screen"));
    EXPECT_EQ(ui.query.ReachableButtons(), (std::vector<std::string>{"ابدأ", "خروج"}));
}

TEST(Button, PressAndReleaseMustLandOnTheSameButton) {
    Menu ui;
    // Both points lie inside their buttons, whose lower-left corners are at (100, 100) and (100,
    // 300).
    const Vector2 onStart{150, 140}, onQuit{150, 340};
    ui.events.Pointer(ui.At(PointerPhase::Down, onStart));
    EXPECT_EQ(ui.start->currentState(), Selectable::State::Pressed);
    ui.events.Pointer(ui.At(PointerPhase::Move, onQuit));
    // The release lands on QuitButton, but the press began on StartButton, so neither counts a
    // click.
    ui.events.Pointer(ui.At(PointerPhase::Up, onQuit));
    EXPECT_EQ(ui.starts, 0);
    EXPECT_EQ(ui.quits, 0);
    EXPECT_FALSE(ui.start->isPointerDown());
    EXPECT_FALSE(ui.start->isPointerInside());
    // A cancelled touch clicks nothing either.
    ui.events.Pointer(ui.At(PointerPhase::Down, onStart));
    // The pointer is still over the button here, so the cancel alone prevents the click.
    ui.events.Pointer(ui.At(PointerPhase::Cancel, onStart));
    EXPECT_EQ(ui.starts, 0);
    // A normal tap afterwards shows that the abandoned presses left nothing behind.
    ui.Tap(onStart);
    EXPECT_EQ(ui.starts, 1);
}

TEST(Button, AListenerThatHidesTheButtonDoesNotBreakTheClick) {
    Menu ui;
    // The button goes inactive in the middle of its own click; the count must still reach 1, and
    // the second tap must no longer find it.
    ui.start->onClick.AddListener([&] { ui.start->gameObject().SetActive(false); });
    ui.Tap({150, 140});
    EXPECT_EQ(ui.starts, 1);
    EXPECT_FALSE(ui.start->gameObject().activeInHierarchy());
    ui.Tap({150, 140});
    EXPECT_EQ(ui.starts, 1);
}

TEST(Button, ClickingADestroyedButtonsPlaceDoesNothing) {
    Menu ui;
    ui.events.Pointer(ui.At(PointerPhase::Down, {150, 140}));
    // The button is destroyed between press and release, so the event system must not call the
    // target it remembered from the press.
    ui.world.Destroy(&ui.start->gameObject());
    ui.world.Tick(0.02f);  // gone at the end of the frame
    ui.events.Pointer(ui.At(PointerPhase::Up, {150, 140}));
    EXPECT_EQ(ui.starts, 0);
}

}  // namespace
