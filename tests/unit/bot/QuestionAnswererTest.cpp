// How the bot answers a robot's question: first where the right answer was last time, then the
// row's order, each confirmed, and the next one only after the robot said the last was wrong.
#include <gtest/gtest.h>

#include <vector>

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
        {0, false, Act::Wait, 0},  // walking up to the robot
        {3, false, Act::Choose, 0},  {3, false, Act::Confirm, 0},
        {0, false, Act::Wait, 0},     // the robot thinks
        {0, true, Act::TryAgain, 1},  // wrong: yes, once more
        {3, false, Act::Choose, 1},  {3, false, Act::Confirm, 1},
        {0, false, Act::Wait, 1},  // right: the robot's thanks, the mission done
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

// Answers one question whose right answer is at `right`, saying yes to each try again; the
// places chosen, in order.
std::vector<int> Chosen(QuestionAnswerer& answerer, int answers, int right) {
    std::vector<int> chosen;
    for (int look = 0; look < 3 * answers; ++look) {
        const Act act = answerer.Next(answers, !chosen.empty() && chosen.back() != right && look % 3 == 2);
        if (act == Act::OutOfAnswers) break;
        if (act == Act::Choose) chosen.push_back(answerer.answer());
        answerer.Did(act);
        if (act == Act::Confirm && chosen.back() == right) break;
    }
    return chosen;
}

TEST(QuestionAnswerer, TriesFirstWhereTheRightAnswerWasLastTime) {
    struct Question {
        int answers, right;
        std::vector<int> chosen;
    };
    // The game's two tool questions: the second one's right tool is first in its row.
    const Question questions[] = {
        {3, 1, {0, 1}},     // the first question ever: from the start of the row
        {3, 0, {1, 0}},     // the second place was right last time: tried first, then the row
        {3, 2, {0, 1, 2}},  // the first place was right last time
        {3, 2, {2}},        // the third place was right last time, and is again
        {4, 3, {2, 0, 1, 3}},
    };
    QuestionAnswerer answerer;
    for (const Question& q : questions) {
        answerer.NewQuestion();
        EXPECT_EQ(Chosen(answerer, q.answers, q.right), q.chosen) << q.answers << " answers, right at " << q.right;
    }
}

TEST(QuestionAnswerer, ARowShorterThanThePlaceLearntStartsAtItsStart) {
    QuestionAnswerer answerer;
    EXPECT_EQ(Chosen(answerer, 3, 2), (std::vector<int>{0, 1, 2}));
    answerer.NewQuestion();
    EXPECT_EQ(Chosen(answerer, 2, 1), (std::vector<int>{0, 1}));
}

}  // namespace
