#pragma once
// The learner's six life-skill ratings, each 0 (no evidence yet) to 3, judged from the numbers
// of actions of each type the account has logged:
//
//   critical_thinking  share of "CorrectAnswer" among "CorrectAnswer" + "WrongAnswer"
//   problem_solving    share of "SolvedBoxPuzzle" among "SolvedBoxPuzzle" + "QuitBoxPuzzle"
//   self_control       share of "BatteryCharge" (recharged in time) among it + "EnergyDepleted"
//       a share rates 0 with no such action, 1 below 50 %, 2 below 80 %, 3 from 80 % up;
//   communication      count of "CompleteOnlineLevel"                         1 / 3 / 5
//   self_awareness     count of "Feeling"                                     1 / 3 / 6
//   decision_making    count of "ChooseInfoSource", "DonateMarvoltite",
//                      "TryAgain", "DontTryAgain", "boughtTool", "upgrade"    1 / 4 / 8
//       a count rates 1, 2, 3 from the first, second, third threshold up, else 0.
#include <cstdint>
#include <map>
#include <string>

namespace web {

struct SkillScore {
    int critical_thinking = 0;
    int problem_solving = 0;
    int communication = 0;
    int self_awareness = 0;
    int decision_making = 0;
    int self_control = 0;
};

class ScoreRule {
public:
    static SkillScore Rate(const std::map<std::string, std::int64_t>& actionCounts);
};

}  // namespace web
