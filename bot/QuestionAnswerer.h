#pragma once
// How the bot answers a helper robot's picture question, as a child does: it guesses, and what
// the robot says back ("that is not the right tool") it remembers, so it never gives the same
// wrong answer to the same question twice. Its first guess is the last picture of the row (the
// one a reader of right-to-left text meets last, and so a guess rather than a choice); after
// that it goes through the row from its start, leaving out what it was told is wrong.
//
//   QuestionAnswerer answerer;
//   std::size_t pick = answerer.Choose(title, pictures);   // tap pictures[pick], then confirm
//   ... the robot says it was wrong: answerer.ToldWrong();
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bot {

class QuestionAnswerer {
public:
    // Which of the pictures (in the row's reading order) to choose for the question.
    std::size_t Choose(const std::string& question, const std::vector<std::string>& pictures);
    // The answer chosen last was wrong.
    void ToldWrong();

private:
    std::map<std::string, std::set<std::string>> wrong_;  // question -> pictures told wrong
    std::string lastQuestion_, lastPicture_;
};

}  // namespace bot
