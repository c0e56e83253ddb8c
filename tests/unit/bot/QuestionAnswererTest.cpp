// How the bot answers a robot's question: the answers in the row's order, each confirmed, and
// the next one only after the robot said the last was wrong.
#include <gtest/gtest.h>

#include "bot/QuestionAnswerer.h"

namespace {

using bot::QuestionAnswerer;
using Act = QuestionAnswerer::Act;

TEST(QuestionAnswerer, TriesTheAnswersInTurnAfterEachWrongOne) {
    QuestionAnswerer answerer;
    struct Look {
        int answers;
        bool tryAgainAsked;
        Act act;
        int answer;  // the answer to choose after the act
    };
    const Look looks[] = {
        {0, false, Act::Wait, 0},       // walking up to the robot
        {3, false, Act::Choose, 0},     {3, false, Act::Confirm, 0},
        {0, false, Act::Wait, 0},       // the robot thinks
        {0, true, Act::TryAgain, 1},    // wrong: yes, once more
        {3, false, Act::Choose, 1},     {3, false, Act::Confirm, 1},
        {0, false, Act::Wait, 1},       // right: the robot's thanks, the mission done
    };
    for (const Look& look : looks) {
        const Act act = answerer.Next(look.answers, look.tryAgainAsked);
        EXPECT_EQ(act, look.act) << "answers " << look.answers << " asked " << look.tryAgainAsked;
        answerer.Did(act);
        EXPECT_EQ(answerer.answer(), look.answer);
    }
}

TEST(QuestionAnswerer, AChoiceThatDidNotGoThroughIsChosenAgain) {
    QuestionAnswerer answerer;
    EXPECT_EQ(answerer.Next(2, false), Act::Choose);
    EXPECT_EQ(answerer.Next(2, false), Act::Choose) << "nothing was tapped yet";
}

TEST(QuestionAnswerer, SaysSoWhenEveryAnswerWasWrong) {
    QuestionAnswerer answerer;
    for (int i = 0; i < 2; ++i) {
        answerer.Did(answerer.Next(2, false));
        answerer.Did(answerer.Next(2, false));
        answerer.Did(answerer.Next(0, true));
    }
    EXPECT_EQ(answerer.Next(2, false), Act::OutOfAnswers);
}

}  // namespace
