// How the bot answers a picture question: a guess first, then never a picture it was told is
// wrong for that question.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bot/QuestionAnswerer.h"

namespace {

const std::vector<std::string> kTools{"hammer", "magnet", "umbrella"};

// The pictures the answerer chooses, told wrong each time until it chooses the right one.
std::vector<std::string> AnswersUntilRight(bot::QuestionAnswerer& answerer, const std::string& question, const std::string& right) {
    std::vector<std::string> chosen;
    for (std::size_t attempt = 0; attempt <= kTools.size(); ++attempt) {
        chosen.push_back(kTools[answerer.Choose(question, kTools)]);
        if (chosen.back() == right) break;
        answerer.ToldWrong();
    }
    return chosen;
}

TEST(QuestionAnswerer, GuessesTheLastPictureThenGoesThroughTheRowLeavingOutWhatWasWrong) {
    const struct {
        std::string right;
        std::vector<std::string> chosen;
    } cases[] = {
        {"hammer", {"umbrella", "hammer"}},
        {"magnet", {"umbrella", "hammer", "magnet"}},
        {"umbrella", {"umbrella"}},
    };
    for (const auto& c : cases) {
        bot::QuestionAnswerer answerer;
        EXPECT_EQ(AnswersUntilRight(answerer, "which tool?", c.right), c.chosen) << c.right;
    }
}

TEST(QuestionAnswerer, RemembersWrongAnswersPerQuestion) {
    bot::QuestionAnswerer answerer;
    EXPECT_EQ(kTools[answerer.Choose("first", kTools)], "umbrella");
    answerer.ToldWrong();
    EXPECT_EQ(kTools[answerer.Choose("second", kTools)], "umbrella") << "another question starts with a guess again";
    EXPECT_EQ(kTools[answerer.Choose("first", kTools)], "hammer");
    // Asked again after the right answer was chosen and not told wrong: the same answer.
    EXPECT_EQ(kTools[answerer.Choose("first", kTools)], "hammer");
}

TEST(QuestionAnswerer, AQuestionWithEveryPictureToldWrongStillGetsAnAnswer) {
    bot::QuestionAnswerer answerer;
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        answerer.Choose("q", kTools);
        answerer.ToldWrong();
    }
    EXPECT_LT(answerer.Choose("q", kTools), kTools.size());
    EXPECT_EQ(answerer.Choose("q", {}), 0u) << "no pictures: nothing to index, and no crash";
}

}  // namespace
