/*
 * Drives the dialogue box through whole conversations by stepping frames and calling its tap and
 * answer handlers. A dialogue slides in from y = -150 to 150 over a second, taps move through its
 * lines with a 0.1 s wait before the next text, and a tap past the last line starts a slide out of
 * another second. The closing calls run and the side buttons return when that slide ends. The
 * steps are chosen around these times: 1.1 s outlasts a slide, 0.2 s outlasts the wait, and a few
 * frames land in the middle of either.
 */
#include <gtest/gtest.h>

#include "DialogueRig.h"
#include "core/GameManager.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"

using dialogue_test::DialogueRig;
using dialogue_test::Lines;
using Dialogues::Conversation;
using Dialogues::Dialogue;

namespace {

TEST(DialogueSystem, AtCreationTheBoxWaitsBelowTheScreenWithItsAnswersHidden) {
    DialogueRig rig;
    // The rig lays the box out at (40, 0); Start moves y below the screen and must leave x alone.
    EXPECT_FLOAT_EQ(rig.BoxY(), -150);
    EXPECT_FLOAT_EQ(rig.box->dialogRect->anchoredPosition.x, 40);
    EXPECT_FALSE(rig.box->answers->activeSelf());
    EXPECT_EQ(rig.SiblingIndex(), 0);  // drawn behind the other HUD elements
    EXPECT_FALSE(rig.box->isConversating());
    EXPECT_EQ(Managers::CanvasManager::instance->GetDialogueSystem(), rig.box);
}

TEST(DialogueSystem, OneLineSlidesInShowsTheLineAndOneTapSlidesItOutAndReleasesThePlayer) {
    DialogueRig rig;
    int closed = 0;
    rig.box->SetDialogue(Lines({"after_flag"}, &closed));
    EXPECT_TRUE(rig.box->isConversating());
    EXPECT_TRUE(rig.SideButtonsHidden());
    EXPECT_EQ(rig.services.MainCue(), "popup");
    EXPECT_EQ(rig.SiblingIndex(), 2);  // in front of the other two while it speaks
    // The text is filled in on the next frame, not inside SetDialogue.
    EXPECT_EQ(rig.Line(), "");
    rig.Frames(1);
    EXPECT_EQ(rig.Line(), "أحسنت! رفعنا العلم.");
    EXPECT_EQ(rig.box->avatarImage->sprite, "robot_portrait");
    EXPECT_EQ(rig.box->textBoxRect->sizeDelta, (engine::Vector2{900, 200}));
    rig.Frames(29);  // half of the default second: the eased slide is half way
    // 30 frames have run at 60 a second, and half way between -150 and 150 is 0.
    EXPECT_NEAR(rig.BoxY(), 0, 1e-3f);
    rig.Frames(30);
    EXPECT_FLOAT_EQ(rig.BoxY(), 150);

    rig.box->OnDialogeBoxClicked();
    EXPECT_EQ(rig.services.MainCue(), "hide");
    // The conversation counts as over from the tap, but the side buttons and the closing call wait
    // for the slide out to finish, on its 60th frame.
    EXPECT_FALSE(rig.box->isConversating());
    EXPECT_EQ(rig.SiblingIndex(), 0);
    rig.Frames(59);
    EXPECT_TRUE(rig.SideButtonsHidden());
    EXPECT_EQ(closed, 0);
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.BoxY(), -150);
    EXPECT_FALSE(rig.SideButtonsHidden());
    EXPECT_EQ(closed, 1);
    // Two more seconds show that the closing call does not run again.
    rig.Frames(120);
    EXPECT_EQ(closed, 1);
}

TEST(DialogueSystem, TheRobotCannotMoveFromTheStartOfADialogueToTheEndOfItsSlideOut) {
    DialogueRig rig;
    rig.world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
    engine::GameObject* robot = rig.world.CreateGameObject("Robot");
    robot->AddComponent<Gameplay::PlayerManager>();
    auto* mover = robot->AddComponent<Gameplay::PlayerMover>();
    rig.box->SetDialogue(Lines({"line_a"}));
    EXPECT_TRUE(mover->freeze);
    rig.Seconds(1.1);
    rig.box->OnDialogeBoxClicked();
    // 0.9 s is still inside the one-second slide out; the next 0.2 s carries it past the end,
    // where the robot is released.
    rig.Seconds(0.9);
    EXPECT_TRUE(mover->freeze);
    rig.Seconds(0.2);
    EXPECT_FALSE(mover->freeze);
}

TEST(DialogueSystem, TapsAdvanceWhileItSpeaksAndAreIgnoredOnceItSlidesOut) {
    DialogueRig rig;
    int closed = 0;
    rig.box->SetDialogue(Lines({"line_a", "line_b", "line_c"}, &closed));
    rig.Frames(1);
    rig.box->OnDialogeBoxClicked();  // sliding in: taps already advance
    rig.Seconds(0.1);
    EXPECT_EQ(rig.Line(), "السطر الثاني");
    EXPECT_EQ(rig.services.MainCue(), "clickBack");
    rig.Seconds(1);
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(0.2);
    EXPECT_EQ(rig.Line(), "السطر الثالث");
    rig.box->OnDialogeBoxClicked();
    EXPECT_FALSE(rig.box->isConversating());
    rig.box->OnDialogeBoxClicked();  // sliding out: nothing
    rig.Seconds(0.2);
    // The lines are 0 to 2, so 3 means one past the end; had the tap during the slide out counted,
    // this would be 4.
    EXPECT_EQ(rig.box->dialogueIndex, 3);
    rig.Seconds(1);
    EXPECT_EQ(closed, 1);
}

TEST(DialogueSystem, ASecondTapInTheWaitSkipsTheLineInBetween) {
    DialogueRig rig;
    rig.box->SetDialogue(Lines({"line_a", "line_b", "line_c", "line_d"}));
    rig.Seconds(1.1);
    rig.box->OnDialogeBoxClicked();
    // Two frames are about 0.03 s, well inside the 0.1 s wait. The index moves at the tap itself,
    // from 0 to 1 and then to 2, so line_b is passed before its text could show.
    rig.Frames(2);
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(0.2);
    EXPECT_EQ(rig.box->dialogueIndex, 2);
    EXPECT_EQ(rig.Line(), "السطر الثالث");
}

TEST(DialogueSystem, ASecondTapInTheWaitOfTheLastLineButOneSlidesOutOnceAndNeverRunsPastTheEnd) {
    DialogueRig rig;
    int closed = 0;
    rig.box->SetDialogue(Lines({"line_a", "line_b", "line_c"}, &closed));
    rig.Seconds(1.1);
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(0.2);
    ASSERT_EQ(rig.Line(), "السطر الثاني");
    // With the assets gone, a cue that is played logs a message, so counting the messages counts
    // the sounds.
    rig.services.assets.Clear();  // no cue can play from here on: a Hide played later would log
    rig.box->OnDialogeBoxClicked();  // to line_c: waits 0.1 s
    rig.Frames(2);
    rig.box->OnDialogeBoxClicked();  // past the end: slides out
    EXPECT_FALSE(rig.box->isConversating());
    EXPECT_EQ(rig.log.Count("AudioClip is Null!!!"), 1);  // the one Hide
    rig.Seconds(0.2);                                     // the first advance wakes past the end
    // The advance that was still waiting finds the index past the last line: it must play no cue,
    // show no text and start no second slide out.
    EXPECT_EQ(rig.log.Count("AudioClip is Null!!!"), 1);
    EXPECT_EQ(rig.Line(), "السطر الثاني");
    rig.Seconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(rig.BoxY(), -150);
    EXPECT_FALSE(rig.SideButtonsHidden());
}

TEST(DialogueSystem, AQuestionWaitsForItsAnswerThenTheNextTapAdvances) {
    DialogueRig rig;
    int yes = 0, no = 0;
    Dialogue d = Lines({"fix_station", "thank_you"});
    // The reference changes the line inside d, so the flag and the listeners must be set before d
    // is handed to the box.
    Conversation& question = d.conversations[0];
    question.isYNQuestion = true;
    question.answerYes.AddListener([&] { ++yes; });
    question.answerNo.AddListener([&] { ++no; });
    rig.box->SetDialogue(d);
    rig.Seconds(1.1);
    EXPECT_TRUE(rig.box->isQuestioned());
    EXPECT_TRUE(rig.box->answers->activeSelf());
    EXPECT_EQ(rig.box->textBoxRect->sizeDelta, (engine::Vector2{900, 120}));
    rig.box->OnDialogeBoxClicked();
    // Half a second outlasts the wait, so an advance caused by the tap would have shown by now; an
    // open question ignores taps.
    rig.Seconds(0.5);
    EXPECT_EQ(rig.Line(), "هل تريد إصلاح المحطة؟");
    EXPECT_EQ(rig.box->dialogueIndex, 0);

    // Answering runs the matching listener and hides the answers but does not advance. The text
    // box keeps the question's 900 x 120 layout until the next line brings back 900 x 200.
    rig.box->Answer(true);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(rig.box->isQuestioned());
    EXPECT_FALSE(rig.box->answers->activeSelf());
    EXPECT_EQ(rig.Line(), "هل تريد إصلاح المحطة؟");  // the question stays until the next tap
    EXPECT_EQ(rig.box->textBoxRect->sizeDelta, (engine::Vector2{900, 120}));
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(0.2);
    EXPECT_EQ(rig.Line(), "شكرًا لك!");
    EXPECT_EQ(rig.box->textBoxRect->sizeDelta, (engine::Vector2{900, 200}));

    // Opening the answers on a plain line switches the box to the question template, whose
    // position is (0, 40).
    rig.box->ShowAnswers(true);
    EXPECT_TRUE(rig.box->isQuestioned());
    EXPECT_EQ(rig.box->textBoxRect->anchoredPosition, (engine::Vector2{0, 40}));
    rig.box->AnswerNo();
    EXPECT_EQ(no, 1);  // the events of the question line are still the ones held
}

TEST(DialogueSystem, CloseDialogueBoxSlidesOutSilentlyOnlyWhileItSpeaks) {
    DialogueRig rig;
    int closed = 0;
    rig.box->CloseDialogueBox();  // hidden: nothing
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(rig.box->IsSlidingOut());
    rig.box->SetDialogue(Lines({"line_a", "line_b"}, &closed));
    rig.Frames(20);  // sliding in
    // 20 of the 60 frames of the slide in have run, so the box is still below the half-way height
    // of 0.
    const float reached = rig.BoxY();
    rig.services.assets.Clear();
    rig.box->CloseDialogueBox();
    EXPECT_FALSE(rig.box->isConversating());
    // The assets were cleared first, so the missing message proves that closing this way plays no
    // cue, unlike closing by a tap.
    EXPECT_FALSE(rig.log.Contains("AudioClip is Null!!!"));  // no sound
    rig.Frames(1);
    EXPECT_GT(rig.BoxY(), reached);  // the slide out starts from the top of its curve
    rig.box->CloseDialogueBox();     // sliding out: nothing more
    rig.Seconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(rig.BoxY(), -150);
    EXPECT_FALSE(rig.SideButtonsHidden());
}

TEST(DialogueSystem, AQuestionLeftOpenWhenTheBoxClosesDoesNotBlockTheNextDialogue) {
    DialogueRig rig;
    Dialogue d = Lines({"fix_station"});
    d.conversations[0].isYNQuestion = true;
    rig.box->SetDialogue(d);
    rig.Seconds(1.1);
    ASSERT_TRUE(rig.box->isQuestioned());
    rig.box->CloseDialogueBox();  // the robot walked away from the station
    // The question has to be dropped with the box: if it stayed open, the tap on the next dialogue
    // would be ignored and its closing call would not run.
    EXPECT_FALSE(rig.box->isQuestioned());
    EXPECT_FALSE(rig.box->answers->activeSelf());
    rig.Seconds(1.1);
    int closed = 0;
    rig.box->SetDialogue(Lines({"thank_you"}, &closed));
    rig.Seconds(1.1);
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(1.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rig.SideButtonsHidden());
}

// Closed before its first line showed: the question never comes up afterwards, the next
// dialogue's taps advance it, and the closed question's answers are gone.
TEST(DialogueSystem, AQuestionClosedInItsFirstFrameLeavesNoQuestionBehind) {
    DialogueRig rig;
    int yes = 0;
    Dialogue question = Lines({"fix_station"});
    question.conversations[0].isYNQuestion = true;
    question.conversations[0].answerYes.AddListener([&] { ++yes; });
    rig.box->SetDialogue(question);
    // Closing comes before any frame has run, so the first line is still due to be shown and must
    // be cancelled along with its question.
    rig.box->CloseDialogueBox();
    rig.Seconds(1.1);
    EXPECT_FALSE(rig.box->isQuestioned());
    EXPECT_FALSE(rig.box->answers->activeSelf());

    int closed = 0;
    rig.box->SetDialogue(Lines({"thank_you"}, &closed));
    rig.Seconds(1.1);
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(1.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rig.SideButtonsHidden());
    // Closing also lets go of the question's listeners. Merely advancing to the next line keeps
    // them, as the test of a question and its answer shows.
    rig.box->AnswerYes();
    EXPECT_EQ(yes, 0);
}

TEST(DialogueSystem, PortraitsFollowTheSpeakerAndAMissingKeyShowsNothing) {
    DialogueRig rig;
    Dialogue d = Lines({"thank_you", "no_such_key"});
    d.conversations[0].isCharacter = true;
    rig.box->SetDialogue(d);
    rig.Frames(1);
    // A line marked isCharacter shows the dialogue's own portrait; the others show the box's
    // myAvatar.
    EXPECT_EQ(rig.box->avatarImage->sprite, "rover_portrait");
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(0.2);
    EXPECT_EQ(rig.box->avatarImage->sprite, "robot_portrait");
    // A key without a text gives an empty line, not the key itself.
    EXPECT_EQ(rig.Line(), "");

    // Built in code without a character portrait: the robot's own still shows.
    Dialogue built = Dialogue::OneLine("thank_you", false);
    // The earlier dialogue is still speaking here; the new one takes its place without waiting for
    // a slide out.
    rig.box->SetDialogue(built);
    rig.Frames(1);
    EXPECT_EQ(rig.box->avatarImage->sprite, "robot_portrait");
}

TEST(DialogueSystem, ADialogueWithoutLinesReleasesThePlayerAtOnce) {
    DialogueRig rig;
    int closed = 0;
    rig.box->SetDialogue(Lines({}, &closed));
    EXPECT_TRUE(rig.log.Contains("The dialogue \"Rover\" has no lines"));
    // The box was hidden, so there is nothing to slide out and the closing call runs inside
    // SetDialogue, before any frame.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rig.box->isConversating());
    EXPECT_FALSE(rig.SideButtonsHidden());
    EXPECT_FLOAT_EQ(rig.BoxY(), -150);

    // While another one speaks, the box slides out and then releases the player.
    rig.box->SetDialogue(Lines({"line_a"}));
    rig.Seconds(1.1);
    rig.box->SetDialogue(Lines({}, &closed));
    EXPECT_FALSE(rig.box->isConversating());
    EXPECT_TRUE(rig.SideButtonsHidden());
    rig.Seconds(1.1);
    // Both empty dialogues count into the same variable: one call from the hidden box and one
    // after this slide out.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(rig.SideButtonsHidden());
}

TEST(DialogueSystem, ADialogueStartedDuringTheSlideOutRunsTheEarlierClosingCallsFirst) {
    DialogueRig rig;
    std::vector<std::string> order;
    Dialogue first = Lines({"line_a"});
    first.afterHide.AddListener([&] { order.push_back("first"); });
    Dialogue second = Lines({"line_b"});
    second.afterHide.AddListener([&] { order.push_back("second"); });
    rig.box->SetDialogue(first);
    rig.Seconds(1.1);
    rig.box->OnDialogeBoxClicked();
    // Ten frames leave the slide out unfinished, so the next SetDialogue has to complete the first
    // dialogue itself, running its closing calls before it starts the second.
    rig.Frames(10);
    rig.box->SetDialogue(second);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(rig.box->isConversating());
    EXPECT_TRUE(rig.SideButtonsHidden());
    rig.Seconds(1.1);
    EXPECT_EQ(rig.Line(), "السطر الثاني");
    EXPECT_FLOAT_EQ(rig.BoxY(), 150);
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(1.1);
    // "first" appears once, so the slide out that was cut short did not run its calls again later.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

// A dialogue cuts the slide out short while the closing dialogue's calls start one of their
// own: that one plays first, the new one after it, and every closing call runs once.
TEST(DialogueSystem, ADialogueStartedByClosingCallsOfACutSlideOutIsNotLost) {
    DialogueRig rig;
    std::vector<std::string> order;
    Dialogue chained = Lines({"thank_you"});
    chained.afterHide.AddListener([&] { order.push_back("chained"); });
    Dialogue first = Lines({"line_a"});
    first.afterHide.AddListener([&] {
        order.push_back("first");
        // This runs inside SetDialogue(second), so one call to the box is nested in another: the
        // box must start the chained dialogue and hold the second until that one has closed.
        rig.box->SetDialogue(chained);
    });
    Dialogue second = Lines({"line_b"});
    second.afterHide.AddListener([&] { order.push_back("second"); });

    rig.box->SetDialogue(first);
    rig.Seconds(1.1);
    rig.box->OnDialogeBoxClicked();
    rig.Frames(10);
    rig.box->SetDialogue(second);
    rig.Seconds(1.1);
    EXPECT_EQ(rig.Line(), "شكرًا لك!");
    rig.box->OnDialogeBoxClicked();
    // 2.2 s covers two slides: the chained dialogue going out and the waiting one coming in.
    rig.Seconds(2.2);
    EXPECT_EQ(rig.Line(), "السطر الثاني");
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(1.1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "chained", "second"}));
    EXPECT_FALSE(rig.box->isConversating());
    EXPECT_FALSE(rig.SideButtonsHidden());
    EXPECT_FLOAT_EQ(rig.BoxY(), -150);
}

TEST(DialogueSystem, AnEmptyDialogueBeforeTheBoxStartedLeavesItBelowTheScreen) {
    // Start has not run, so the box is still at the rig's y = 0 and has no curves to slide along;
    // the frames below run Start, which must still put it at -150.
    DialogueRig rig(false);
    int closed = 0;
    rig.box->SetDialogue(Lines({}, &closed));
    rig.Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(rig.BoxY(), -150);
    EXPECT_FALSE(rig.SideButtonsHidden());
}

TEST(DialogueSystem, AClosingCallMayStartTheNextDialogue) {
    DialogueRig rig;
    Dialogue first = Lines({"line_a"});
    first.afterHide.AddListener([&] { rig.box->SetDialogue(Lines({"thank_you"})); });
    rig.box->SetDialogue(first);
    rig.Seconds(1.1);
    rig.box->OnDialogeBoxClicked();
    // The slide out takes one second, and the remaining 0.1 s is enough for the next dialogue to
    // show its first line.
    rig.Seconds(1.1);
    EXPECT_TRUE(rig.box->isConversating());
    EXPECT_EQ(rig.Line(), "شكرًا لك!");
    // Finishing the first dialogue must not leave the side buttons visible while the second
    // speaks.
    EXPECT_TRUE(rig.SideButtonsHidden());
}

TEST(DialogueSystem, AnInteractiveObjectsDialogueRemembersTheObject) {
    DialogueRig rig;
    auto* station = rig.world.CreateGameObject("Station")->AddComponent<Gameplay::Interactive>();
    station->mainDialogue = Lines({"fix_station"});
    rig.box->SetInteractionDialogue(*station);
    // The object is remembered for as long as its dialogue is the current one; a plain SetDialogue
    // resets it to null, even while the earlier dialogue still speaks.
    EXPECT_EQ(rig.box->currentInteractive(), station);
    rig.Frames(1);
    EXPECT_EQ(rig.Line(), "هل تريد إصلاح المحطة؟");
    rig.box->SetDialogue(Lines({"line_a"}));
    EXPECT_EQ(rig.box->currentInteractive(), nullptr);
}

}  // namespace
