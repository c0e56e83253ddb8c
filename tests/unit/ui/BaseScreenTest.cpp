/*
 * Places a robot, a HUD and one terminal in a small world and checks what the terminal does to its
 * bubble, the interact button, the windows, the camera and the sound cue. SetUp builds the
 * managers, HUD and robot, and each test then makes its own terminal. From there a test either
 * walks the robot into the terminal's trigger volume and presses the offered button, or calls
 * OnBubbleClicked directly and leaves the trigger out. Sounds are judged by the last cue on a
 * channel, so a test that must prove silence first plays a different sound.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "support/TextAndSoundRig.h"
#include "ui/BaseScreen.h"
#include "ui/hud/CanvasManager.h"
#include "WindowRig.h"

using UI::BaseScreen;
using UI::BaseScreenType;

namespace {

// The colony base in small: the root manager, a HUD with its interact button, joystick and
// missions window, the robot with its mover and follow camera, and one terminal.
struct Base : ::testing::Test {
    // Declared first because services is built on rig.world, and members are destroyed in reverse
    // order. The raw pointers below refer to objects living in that world and are not deleted
    // here.
    ui_test::WindowRig rig;
    std::unique_ptr<testing_support::TextAndSoundRig> services;
    Managers::GameManager* game = nullptr;
    Managers::CanvasManager* hud = nullptr;
    UI::Window* missions = nullptr;
    Gameplay::PlayerMover* mover = nullptr;
    engine::GameObject* robot = nullptr;
    engine::VirtualCamera* followCamera = nullptr;

    void SetUp() override {
        services = std::make_unique<testing_support::TextAndSoundRig>(rig.world, testing_support::TextAndSoundRig::Entries{});
        game = rig.world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
        missions = rig.MakeWindow<UI::Window>("MissionsWindow");
        // The button and joystick are assigned to the HUD before EndBatch, so the HUD already has
        // its references when the batch closes.
        rig.world.BeginBatch();
        engine::GameObject* hudObject = rig.screen;
        hud = hudObject->AddComponent<Managers::CanvasManager>();
        engine::GameObject* button = rig.world.CreateGameObject("InteractButton", &hudObject->transform());
        hud->interactButton = button->AddComponent<engine::Button>();
        hud->virtualJoystick =
            rig.world.CreateGameObject("Joystick", &hudObject->transform())->AddComponent<engine::RectTransform>();
        // Hidden at the start, so a button found active later was shown by an offer and not left
        // over from the setup.
        button->SetActive(false);
        rig.world.EndBatch();

        robot = rig.world.CreateGameObject("Robot");
        robot->tag = "Player";
        robot->AddComponent<engine::BoxCollider>();
        robot->AddComponent<Gameplay::PlayerManager>();
        mover = robot->AddComponent<Gameplay::PlayerMover>();
        // Terminals are made without a position of their own; the tests treat x = 1 as near one
        // and x = 30 as away. Starting at 30 keeps the robot from touching a terminal the moment
        // it is made.
        robot->transform().SetPosition({30, 0, 0});
        followCamera = rig.world.CreateGameObject("FollowCam")->AddComponent<engine::VirtualCamera>();
        followCamera->follow = robot;
        rig.Frames(1);
    }
    // TearDown runs before the fixture's members are destroyed, so the services go while the world
    // they were built on still exists.
    void TearDown() override { services.reset(); }

    // Builds a terminal with its trigger, bubble and door view wired before the batch closes. Its
    // window field is left unset, so a test that needs a particular window assigns it afterwards.
    BaseScreen* MakeTerminal(BaseScreenType type) {
        rig.world.BeginBatch();
        engine::GameObject* o = rig.world.CreateGameObject("Terminal");
        auto* volume = o->AddComponent<engine::BoxCollider>();
        volume->isTrigger = true;
        volume->size = {3, 3, 3};
        auto* terminal = o->AddComponent<BaseScreen>();
        terminal->screenType = type;
        terminal->bubbleImage = rig.world.CreateGameObject("Bubble", &o->transform())->AddComponent<engine::Image>();
        // Starts disabled so that an enabled bubble shows the terminal reacted to the robot.
        terminal->bubbleImage->SetEnabled(false);
        terminal->screenPoint = rig.world.CreateGameObject("DoorView", &o->transform());
        rig.world.EndBatch();
        return terminal;
    }
    // Jumps straight to the place instead of driving there, then runs three frames so the trigger
    // and the screens can react. Checks made without those frames would see the old state.
    void WalkTo(float x) {
        robot->transform().SetPosition({x, 0, 0});
        rig.Frames(3);
    }
    bool ButtonOffered() const { return hud->interactButton->gameObject().activeSelf(); }
};

TEST_F(Base, TheRobotNearATerminalShowsItsBubbleAndTheInteractButton) {
    BaseScreen* terminal = MakeTerminal(BaseScreenType::Mission);
    WalkTo(1);
    EXPECT_TRUE(terminal->bubbleImage->enabled());
    ASSERT_TRUE(ButtonOffered());
    EXPECT_EQ(hud->lastActionType, Managers::ActionType::Collect);
    // Press runs whatever callback the terminal's offer put on the button, which is how the
    // missions window opens without a direct call to the terminal.
    hud->interactButton->Press();
    EXPECT_TRUE(missions->startedShowing());
    EXPECT_EQ(services->MainCue(), "show");
    WalkTo(30);
    EXPECT_FALSE(terminal->bubbleImage->enabled());
    EXPECT_FALSE(ButtonOffered());
}

TEST_F(Base, TheDoorOpensTheTripOnceAndTurnsTheCameraToIt) {
    BaseScreen* door = MakeTerminal(BaseScreenType::Door);
    game->inBase = true;
    door->OnBubbleClicked();
    EXPECT_TRUE(door->clicked);
    EXPECT_TRUE(mover->freeze);
    // SetUp pointed the camera at the robot, so this shows the door moved the target to its own
    // screenPoint.
    EXPECT_EQ(followCamera->follow.Get(), door->screenPoint.Get());
    EXPECT_FALSE(hud->virtualJoystick->gameObject().activeSelf());
    EXPECT_EQ(services->MainCue(), "exitDoor");
    // Replaces "exitDoor" as the last main cue. If the second click on the door started the trip
    // again, the cue would change back; staying at "click" shows that nothing was played.
    services->audio().PlaySFX(Managers::SFXType::Click, false);
    door->OnBubbleClicked();  // once per scene
    EXPECT_EQ(services->MainCue(), "click");
}

TEST_F(Base, TheCustomizeTerminalOpensThePickerOverAnInactiveHud) {
    UI::Window* picker = rig.MakeWindow<UI::Window>("CharacterPicker");
    BaseScreen* terminal = MakeTerminal(BaseScreenType::Customize);
    terminal->window = picker;
    // Added only in this test, to watch the HUD stop taking presses while the picker is open and
    // take them again once ShowPicker(false, picker) closes it.
    auto* raycaster = hud->gameObject().AddComponent<engine::GraphicRaycaster>();
    terminal->OnBubbleClicked();
    EXPECT_TRUE(picker->startedShowing());
    EXPECT_FALSE(raycaster->enabled());
    EXPECT_EQ(services->MainCue(), "show");
    hud->ShowPicker(false, picker);
    EXPECT_FALSE(picker->startedShowing());
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_EQ(services->MainCue(), "hide");
}

TEST_F(Base, ABusyInteractButtonStaysUntilAPlaceRequest) {
    int busy = 0, place = 0;
    // The Busy offer has to be in place before the robot reaches the terminal, since the point is
    // that a later Collect offer cannot push it out.
    hud->ShowInteractButton(true, [&] { ++busy; }, Managers::ActionType::Busy);
    BaseScreen* terminal = MakeTerminal(BaseScreenType::Mission);
    WalkTo(1);  // the terminal's offer does not replace it
    EXPECT_TRUE(terminal->bubbleImage->enabled());
    hud->interactButton->Press();
    EXPECT_EQ(busy, 1);
    EXPECT_FALSE(missions->startedShowing());
    // Place does replace a Busy offer. The next press raises place to 1 while busy stays at 1, so
    // the old callback was swapped out and not chained.
    hud->ShowInteractButton(true, [&] { ++place; }, Managers::ActionType::Place);
    hud->interactButton->Press();
    EXPECT_EQ(place, 1);
    EXPECT_EQ(busy, 1);
}

TEST_F(Base, ANoneTerminalDoesNothing) {
    BaseScreen* terminal = MakeTerminal(BaseScreenType::None);
    terminal->OnBubbleClicked();
    EXPECT_FALSE(missions->startedShowing());
    EXPECT_FALSE(terminal->clicked);
    EXPECT_EQ(services->MainCue(), "");
}

}  // namespace
