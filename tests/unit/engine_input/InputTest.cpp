/*
 * Feeds scripted key, mouse and touch events into a World and checks what the static Input and
 * Screen calls report, frame by frame. A test queues events on the ScriptedInput, and the next
 * world.Tick makes them readable, so checks come after the tick they are about. Down and up flags
 * last for a single tick, which is why the number of ticks between two checks matters. The last
 * tests leave the fixture: one runs a world that has no provider, the other sets the on-screen
 * joystick directly, without any tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// Writes what each step of the frame sees of the "space" key: "<step>:<held><down><up>".
struct KeyWatcher : Behaviour {
    // Borrowed from the fixture. It has to be set before the first Tick, because Write
    // dereferences it unchecked.
    std::vector<std::string>* seen = nullptr;
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("Fixed"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("Late"); }
    void Write(const char* step) {
        // Each flag has a fixed place, so a fresh press reads "HD-" and a release "--U".
        seen->push_back(std::string(step) + ":" + (Input::GetKey("space") ? "H" : "-") + (Input::GetKeyDown("space") ? "D" : "-") +
                        (Input::GetKeyUp("space") ? "U" : "-"));
    }
};

class ScriptedFrames : public ::testing::Test {
protected:
    void SetUp() override { InputSystem::Of(world).SetProvider(&script); }
    // Clears the list first, so the result holds the lines of this one tick. The default dt gives
    // exactly one fixed step per frame, which the expected lists rely on.
    std::vector<std::string> Frame(float dt = 0.02f) {
        seen.clear();
        world.Tick(dt);
        return seen;
    }
    // The order of these members matters: they are destroyed in reverse, so the world goes first,
    // while the script it reads and the list its watchers write to still exist.
    std::vector<std::string> seen;
    ScriptedInput script;
    World world;
};

using Lines = std::vector<std::string>;

TEST_F(ScriptedFrames, APressIsReadAtTheInputStepSoStartStillSeesTheFrameBefore) {
    world.CreateGameObject("watcher")->AddComponent<KeyWatcher>()->seen = &seen;
    script.Press("space");
    // Start (step 2) runs before input is read (step 3); the fixed step, Update and LateUpdate after.
    EXPECT_EQ(Frame(), (Lines{"Start:---", "Fixed:HD-", "Update:HD-", "Late:HD-"}));
    // Start runs once, so its line is gone from here on. The key stays held without a new event,
    // but its down flag has expired.
    EXPECT_EQ(Frame(), (Lines{"Fixed:H--", "Update:H--", "Late:H--"}));
    script.Release("space");
    EXPECT_EQ(Frame(), (Lines{"Fixed:--U", "Update:--U", "Late:--U"}));
    EXPECT_EQ(Frame(), (Lines{"Fixed:---", "Update:---", "Late:---"}));
}

TEST_F(ScriptedFrames, ATapIsHeldForExactlyOneFrame) {
    script.Tap("return");
    world.Tick(0.02f);
    EXPECT_TRUE(Input::GetKeyDown("return"));
    EXPECT_TRUE(Input::GetKey("Return"));  // names are matched in lower case
    // No release was scripted: the tap ends by itself on this second tick.
    world.Tick(0.02f);
    EXPECT_FALSE(Input::GetKey("return"));
    EXPECT_TRUE(Input::GetKeyUp("return"));
}

TEST_F(ScriptedFrames, TouchesGoThroughTheirPhasesByFinger) {
    // Gives one entry per touch in list order, such as "3A " for finger 3 just landed. The letter
    // is picked by the numeric value of the phase, so the enum has to keep these four at 0 to 3.
    auto phases = [] {
        std::string out;
        for (const Touch& t : Input::touches())
            out += std::to_string(t.fingerId) + "ABCD"[int(t.phase)] + " ";  // Began, Moved, Stationary, Ended
        return out;
    };
    script.TouchAt(3, {100, 100});
    world.Tick(0.02f);
    EXPECT_EQ(phases(), "3A ");
    script.TouchAt(3, {110, 100});
    script.TouchAt(7, {500, 500});
    world.Tick(0.02f);
    EXPECT_EQ(phases(), "3B 7A ");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    script.Lift(3);
    world.Tick(0.02f);
    // Finger 7 had no new event and turns stationary. Finger 3 is listed for one more frame as
    // ended, now behind finger 7, so its index went from 0 to 1: follow a finger by its id, not
    // its index.
    EXPECT_EQ(phases(), "7C 3D ");
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(110, 100));  // where the finger left the screen
    world.Tick(0.02f);
    EXPECT_EQ(phases(), "7C ");
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(ScriptedFrames, PointersReportTheMouseAndEachFingerAlike) {
    script.ClickMouse({40, 60});
    script.TouchAt(2, {300, 200});
    world.Tick(0.02f);
    const auto& pointers = Input::pointers();
    // An ASSERT, since the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].id, PointerState::kMouse);
    EXPECT_TRUE(pointers[0].down && pointers[0].pressed);
    EXPECT_EQ(pointers[0].position, Vector2(40, 60));
    EXPECT_EQ(pointers[1].id, 2);
    EXPECT_TRUE(pointers[1].down);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    world.Tick(0.02f);  // the click lets go; the finger stays
    // The mouse keeps its entry in the frame of the release, with up set and pressed already
    // cleared.
    EXPECT_TRUE(Input::pointers()[0].up);
    EXPECT_FALSE(Input::pointers()[0].pressed);
    EXPECT_TRUE(Input::pointers()[1].pressed && !Input::pointers()[1].down);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7));  // no such button
}

TEST_F(ScriptedFrames, ScreenSizeComesFromTheProvider) {
    EXPECT_EQ(Screen::height(), 1080);
    script.SetScreenSize(800, 600);
    world.Tick(0.02f);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
}

TEST(InputWithoutProvider, NothingIsPressedAndNoSystemIsCreated) {
    World world;
    world.Tick(0.02f);
    EXPECT_FALSE(Input::GetKey("space"));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::pointers().empty());
    // Has to be checked before the Of call below, after which the world does have a system.
    EXPECT_EQ(InputSystem::Find(world), nullptr);
    InputSystem::Of(world);  // a system without a provider reads no input either
    world.Tick(0.02f);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(VirtualJoystick, KeepsEachAxisWithinOneAndCentresOnRelease) {
    World world;
    auto* stick = world.CreateGameObject("stick")->AddComponent<VirtualJoystick>();
    EXPECT_FALSE(stick->isPressed());
    // Each axis is limited separately: 3 becomes 1 and -0.5 is kept, so the value may be longer
    // than 1 in total.
    stick->SetValue({3, -0.5f});
    EXPECT_EQ(stick->value(), Vector2(1, -0.5f));
    EXPECT_TRUE(stick->isPressed());
    // NaN counts as a centred axis. It has to be handled on its own, as every ordered comparison
    // with NaN is false and a plain range check can let it through.
    stick->SetValue({NAN, -9});
    EXPECT_EQ(stick->value(), Vector2(0, -1));
    stick->Release();
    EXPECT_EQ(stick->value(), Vector2::zero);
    EXPECT_FALSE(stick->isPressed());
}

}  // namespace
