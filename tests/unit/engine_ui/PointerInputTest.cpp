/*
 * Checks the path from the input system to the controls: a scripted mouse or finger is set, a
 * world tick delivers it, and the button or the pad reacts. The pad writes its pointer events to a
 * list, so their order can be compared as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/PointerHandler.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// A touch area that writes down what it receives, as the joystick area would see it.
struct Pad : Behaviour, PointerHandler {
    // Borrowed from the fixture; it must be set before the first event, because the handlers use
    // it without a check.
    std::vector<std::string>* seen = nullptr;
    void OnPointerEnter(const PointerEvent& e) override { seen->push_back("enter"); }
    void OnPointerExit(const PointerEvent& e) override { seen->push_back("exit"); }
    void OnPointerDown(const PointerEvent& e) override { seen->push_back("down " + std::to_string(e.pointerId)); }
    void OnPointerUp(const PointerEvent& e) override { seen->push_back("up"); }
    void OnPointerClick(const PointerEvent& e) override { seen->push_back("click"); }
};

struct TouchScreen : UiFixture {
    ScriptedInput script;
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* button = MakeButton("Ok", canvas, 100, 100, "OK", &clicks);
    std::vector<std::string> seen;
    Pad* pad = nullptr;

    TouchScreen() {
        InputSystem::Of(world).SetProvider(&script);
        pad = MakeBox("Pad", canvas, 1000, 100, 400, 400)->AddComponent<Pad>();
        pad->seen = &seen;
    }
    // Scripted input has no effect until a frame has run.
    void Frame() { world.Tick(0.02f); }
};

TEST(PointerInput, AMouseClickFromTheInputSystemPressesTheButtonOnce) {
    TouchScreen ui;
    ui.script.ClickMouse({150, 140});
    // More frames than a click needs, so a repeated click would show in the count.
    for (int i = 0; i < 4; ++i) ui.Frame();
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_TRUE(ui.events.IsPointerOverUI(PointerEvent::kMouse));
    ui.script.MoveMouse({1800, 1000});
    ui.Frame();
    EXPECT_FALSE(ui.events.IsPointerOverUI(PointerEvent::kMouse));
}

TEST(PointerInput, AFingerEntersPressesClicksAndLeavesOnLifting) {
    TouchScreen ui;
    ui.script.TouchAt(3, {1100, 200});
    ui.Frame();
    // The finger moves 50 units but stays on the pad, so lifting it still counts as a click.
    ui.script.TouchAt(3, {1150, 220});
    ui.Frame();
    ui.script.Lift(3);
    ui.Frame();
    // The exit comes last: a lifted finger no longer points at anything, unlike a mouse.
    EXPECT_EQ(ui.seen, (std::vector<std::string>{"enter", "down 3", "up", "click", "exit"}));
}

TEST(PointerInput, TwoFingersWorkTwoControlsAtOnce) {
    TouchScreen ui;
    ui.script.TouchAt(0, {1100, 200});  // on the pad
    ui.script.TouchAt(1, {150, 140});   // on the button
    ui.Frame();
    EXPECT_EQ(ui.button->currentState(), Selectable::State::Pressed);
    // Lifting finger 1 finishes the button's click without releasing finger 0 from the pad.
    ui.script.Lift(1);
    ui.Frame();
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_EQ(ui.seen, (std::vector<std::string>{"enter", "down 0"}));  // the pad is still held
}

TEST(PointerInput, AnInactiveHandlerReceivesNothing) {
    TouchScreen ui;
    // The object and its image stay active; just the handler is off.
    ui.pad->SetEnabled(false);
    ui.script.TouchAt(0, {1100, 200});
    ui.Frame();
    ui.script.Lift(0);
    ui.Frame();
    EXPECT_TRUE(ui.seen.empty());
}

}  // namespace
