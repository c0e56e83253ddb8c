// The locked box's pin puzzle, played through the shipped planet HUD's window with real taps on
// its arrow buttons (and the arrow keys), on the stepped clock.
//
// The shipped grid (columns 0-3 from the left, rows 0-3 from the bottom): the right pin starts at
// 3,0 and the left pin at 0,0; the goals are 1,3 (left pin's) and 2,3 (right pin's). Column 0 is
// joined to the rest only at the top (0,3 - 1,3), and 1,3 is reached only from 0,3.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "AvatarRig.h"
#include "engine/anim/Animator.h"
#include "engine/services/UtcClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/Interactive.h"
#include "gameplay/PinPuzzleController.h"

namespace avatar_tests {
namespace {

using Gameplay::Pin;
using Gameplay::PinPuzzleController;

// A stand-in for the locked box: an interactive with the lid's animator below it.
class TestBox : public Gameplay::Interactive {};

class PinPuzzleTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        MakePlanet();
        puzzle = hud->puzzleWindow.Get();
        ASSERT_NE(puzzle, nullptr);
        box = world.CreateGameObject("LockedBox");
        box->transform().SetPosition({0, 0, 5});
        boxInteractive = box->AddComponent<TestBox>();
        engine::GameObject* lid = world.CreateGameObject("Lid");
        lid->transform().SetParent(&box->transform());
        lid->AddComponent<engine::Animator>();
    }

    void Open() {
        puzzle->SetupWindow(boxInteractive, [this] { ++opened; });
        Frames(1);
    }
    // A tap on a control of the window.
    void Tap(std::string_view control) {
        const engine::Vector2 at = ScreenCentre("PinPuzzleWindow/Panel/" + std::string(control));
        touch.TouchAt(0, at);
        Frames(1);
        touch.Lift(0);
        Frames(1);
    }
    // Each letter a command (R, L, U, D), each followed by the slide's quarter second.
    void Play(std::string_view commands) {
        for (char c : commands) {
            Tap(c == 'R' ? "Arrows/Right" : c == 'L' ? "Arrows/Left" : c == 'U' ? "Arrows/Up" : "Arrows/Down");
            testing_support::StepSeconds(world, 0.3);
        }
    }
    Pin* PinOf(Gameplay::PinPosition which) const {
        for (const engine::Ref<Pin>& pin : puzzle->pins)
            if (pin->pinPosition == which) return pin.Get();
        return nullptr;
    }
    std::string CrossOf(Gameplay::PinPosition which) const { return PinOf(which)->currentCross->gameObject().name; }
    // Lit: the lamp and its first child are white; unlit: both take the wrong colour.
    bool Lit(engine::Image* lamp) const {
        const engine::Color inner = lamp->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->color;
        EXPECT_EQ(lamp->color, inner);
        if (lamp->color == engine::Color::white) return true;
        EXPECT_EQ(lamp->color, puzzle->wrongColor);
        return false;
    }
    bool Shown(engine::Button* button) const { return button->gameObject().activeInHierarchy(); }

    PinPuzzleController* puzzle = nullptr;
    engine::GameObject* box = nullptr;
    TestBox* boxInteractive = nullptr;
    int opened = 0;
};

constexpr auto kRight = Gameplay::PinPosition::Right;
constexpr auto kLeft = Gameplay::PinPosition::Left;
constexpr const char* kSolution = "LLUUURU";

TEST_F(PinPuzzleTest, OpeningShowsAFreshPuzzleAndHoldsTheRobotFacingTheBox) {
    Open();
    EXPECT_TRUE(puzzle->startedShowing());
    EXPECT_TRUE(mover->IsBusy());
    EXPECT_EQ(CrossOf(kRight), "Cross_3_0");
    EXPECT_EQ(CrossOf(kLeft), "Cross_0_0");
    EXPECT_FALSE(Lit(puzzle->rLight.Get()));
    EXPECT_FALSE(Lit(puzzle->lLight.Get()));
    EXPECT_FALSE(puzzle->openButton->interactable);
    EXPECT_TRUE(Shown(puzzle->restetButton.Get()));
    EXPECT_TRUE(Shown(puzzle->exitButton.Get()));
    EXPECT_EQ(puzzle->moves, 0);
    EXPECT_EQ(puzzle->resets, 0);
    EXPECT_EQ(Logged("StartBoxPuzzle"), std::vector<std::string>{"{}"});
}

TEST_F(PinPuzzleTest, EachCommandStepsBothPinsWhereTheyHaveANeighbour) {
    const struct {
        const char* commands;
        const char* right;
        const char* left;
        int moves;  // pin steps
        bool rightLit, leftLit;
    } cases[] = {
        {"L", "Cross_2_0", "Cross_0_0", 1, false, false},         // the left pin is at the edge
        {"U", "Cross_3_1", "Cross_0_1", 2, false, false},         // both move
        {"R", "Cross_3_0", "Cross_0_0", 0, false, false},         // an edge and a missing line
        {"D", "Cross_3_0", "Cross_0_0", 0, false, false},         // the bottom edge
        {"LLUUU", "Cross_1_2", "Cross_0_3", 7, false, false},     // 1,2 has no line up
        {"LLUUUR", "Cross_2_2", "Cross_1_3", 9, false, true},     // the left pin on its goal
        {"LLUUURL", "Cross_1_2", "Cross_0_3", 11, false, false},  // and off it again
        {kSolution, "Cross_2_3", "Cross_1_3", 10, true, true},
        {"LLUUURUDL", "Cross_2_3", "Cross_1_3", 10, true, true},  // solved: further commands are ignored
    };
    for (const auto& c : cases) {
        Open();
        Play(c.commands);
        EXPECT_EQ(CrossOf(kRight), c.right) << c.commands;
        EXPECT_EQ(CrossOf(kLeft), c.left) << c.commands;
        EXPECT_EQ(puzzle->moves, c.moves) << c.commands;
        EXPECT_EQ(Lit(puzzle->rLight.Get()), c.rightLit) << c.commands;
        EXPECT_EQ(Lit(puzzle->lLight.Get()), c.leftLit) << c.commands;
        EXPECT_EQ(puzzle->finished, c.rightLit && c.leftLit) << c.commands;
        // The pins stand exactly on their crossings.
        for (const engine::Ref<Pin>& pin : puzzle->pins)
            EXPECT_EQ(pin->GetComponent<engine::RectTransform>()->anchoredPosition, pin->currentCross->MyRectPosition())
                << c.commands;
        puzzle->Close();
    }
}

TEST_F(PinPuzzleTest, ACommandThatMovesNothingStillHoldsTheNextForAQuarterSecond) {
    Open();
    Tap("Arrows/Right");  // neither pin can go right
    EXPECT_EQ(puzzle->moves, 0);
    EXPECT_TRUE(puzzle->isMoving);
    Tap("Arrows/Up");  // 2 frames later: ignored
    EXPECT_EQ(CrossOf(kRight), "Cross_3_0");
    testing_support::StepSeconds(world, 0.25);
    EXPECT_FALSE(puzzle->isMoving);
    Tap("Arrows/Up");
    EXPECT_EQ(puzzle->moves, 2);
}

TEST_F(PinPuzzleTest, ALampGoesOutWhenItsPinLeavesAndLightsOnlyWhenTheSlideEnds) {
    Open();
    Play("LLUUU");
    Tap("Arrows/Right");  // the left pin slides onto its goal
    testing_support::StepSeconds(world, 0.15);
    const auto* goal = HudChild("PinPuzzleWindow/Panel/Board/Cross_1_3")->GetComponent<Gameplay::Cross>();
    EXPECT_EQ(PinOf(kLeft)->GetComponent<engine::RectTransform>()->anchoredPosition, goal->MyRectPosition());
    EXPECT_FALSE(Lit(puzzle->lLight.Get()));  // there, but the slide is not over
    testing_support::StepSeconds(world, 0.1);
    EXPECT_TRUE(Lit(puzzle->lLight.Get()));
    testing_support::StepSeconds(world, 0.1);
    Tap("Arrows/Left");  // off the goal: out at once
    EXPECT_FALSE(Lit(puzzle->lLight.Get()));
    EXPECT_FALSE(PinOf(kLeft)->atGoal);
}

TEST_F(PinPuzzleTest, SolvingLogsTheStepsResetsAndSecondsThenTheOpenButtonOpensTheBox) {
    Open();
    Play("UU");
    Tap("Reset");
    Play("L");
    Tap("Reset");
    engine::UtcClock::Advance(std::chrono::milliseconds(42900));
    Play(kSolution);
    EXPECT_TRUE(puzzle->finished);
    EXPECT_TRUE(log.Contains("PuzzleSolved"));
    EXPECT_EQ(Logged("SolvedBoxPuzzle"), std::vector<std::string>{R"({"Moves" : "10","Resets" : "2","TotalSeconds" : "42"})"});
    EXPECT_TRUE(puzzle->openButton->interactable);
    EXPECT_FALSE(Shown(puzzle->restetButton.Get()));
    EXPECT_FALSE(Shown(puzzle->exitButton.Get()));
    EXPECT_TRUE(puzzle->startedShowing());

    Tap("Open");
    EXPECT_FALSE(puzzle->startedShowing());
    EXPECT_TRUE(box->GetComponentInChildren<engine::Animator>()->GetBool("Open"));
    EXPECT_TRUE(log.Contains("interactive exists: True"));
    EXPECT_TRUE(log.Contains("boxAnimator exists: True"));
    EXPECT_TRUE(mover->IsBusy());  // the robot works on the box
    testing_support::StepSeconds(world, 1.4);
    EXPECT_EQ(opened, 0);
    testing_support::StepSeconds(world, 0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(mover->IsBusy());
    EXPECT_TRUE(Logged("QuitBoxPuzzle").empty());
}

TEST_F(PinPuzzleTest, QuittingLogsTheResetsAndSecondsAndFreesTheRobot) {
    Open();
    Play("U");
    Tap("Reset");
    Tap("Reset");
    engine::UtcClock::Advance(std::chrono::seconds(7));
    Tap("Close");
    EXPECT_FALSE(puzzle->startedShowing());
    EXPECT_FALSE(mover->IsBusy());
    EXPECT_EQ(Logged("QuitBoxPuzzle"), std::vector<std::string>{R"({"Resets" : "2","TotalSeconds" : "7"})"});
    EXPECT_EQ(opened, 0);
    // A new attempt starts from nothing.
    Open();
    EXPECT_EQ(puzzle->resets, 0);
    EXPECT_EQ(CrossOf(kRight), "Cross_3_0");
}

TEST_F(PinPuzzleTest, TheArrowKeysPlayOnlyWhileThePuzzleIsOnScreen) {
    touch.Tap("up");
    Frames(1);
    testing_support::StepSeconds(world, 0.3);
    EXPECT_EQ(CrossOf(kRight), "Cross_3_0");  // closed: the keys drive nothing here
    Open();
    touch.Tap("up");
    Frames(1);
    testing_support::StepSeconds(world, 0.3);
    touch.Tap("left");
    Frames(1);
    testing_support::StepSeconds(world, 0.3);
    EXPECT_EQ(CrossOf(kRight), "Cross_2_1");
    EXPECT_EQ(CrossOf(kLeft), "Cross_0_1");
    EXPECT_EQ(puzzle->moves, 3);
}

TEST_F(PinPuzzleTest, ASolvedPuzzleOpenedAgainIsANewAttempt) {
    Open();
    Play(kSolution);
    ASSERT_TRUE(puzzle->finished);
    puzzle->Hide();
    Open();
    EXPECT_FALSE(puzzle->finished);
    EXPECT_FALSE(Lit(puzzle->rLight.Get()));
    EXPECT_TRUE(Shown(puzzle->exitButton.Get()));
    Play("U");
    EXPECT_EQ(puzzle->moves, 2);
}

}  // namespace
}  // namespace avatar_tests
