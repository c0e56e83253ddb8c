/*
 * Turns action counts into ratings in two ways: by the share of good actions among good and bad
 * ones, or by how many thresholds a count has reached. Rate picks the action types and thresholds
 * for each skill, and a type missing from the map counts as 0.
 */
#include "services/web/ScoreRule.h"

#include <initializer_list>

namespace web {
namespace {

using Counts = std::map<std::string, std::int64_t>;

std::int64_t CountOf(const Counts& counts, std::initializer_list<const char*> types) {
    std::int64_t total = 0;
    for (const char* type : types) {
        auto found = counts.find(type);
        if (found != counts.end()) total += found->second;
    }
    return total;
}

int ShareRating(std::int64_t good, std::int64_t bad) {
    if (good + bad <= 0) return 0;
    // Compare in whole numbers: good / (good + bad) against 1/2 and 4/5.
    if (good * 2 < good + bad) return 1;
    // Exactly half rates 2: for 1 good and 1 bad, 5 < 8 holds. Exactly 80 % rates 3: for 4 and 1,
    // 20 < 20 fails.
    if (good * 5 < (good + bad) * 4) return 2;
    return 3;
}

int CountRating(std::int64_t count, std::int64_t first, std::int64_t second, std::int64_t third) {
    // Tested from the top down, so the thresholds must ascend: with 1, 3, 5 a count of 4 misses 5,
    // reaches 3 and rates 2.
    if (count >= third) return 3;
    if (count >= second) return 2;
    if (count >= first) return 1;
    return 0;
}

}  // namespace

SkillScore ScoreRule::Rate(const Counts& counts) {
    SkillScore score;
    score.critical_thinking = ShareRating(CountOf(counts, {"CorrectAnswer"}), CountOf(counts, {"WrongAnswer"}));
    score.problem_solving = ShareRating(CountOf(counts, {"SolvedBoxPuzzle"}), CountOf(counts, {"QuitBoxPuzzle"}));
    score.self_control = ShareRating(CountOf(counts, {"BatteryCharge"}), CountOf(counts, {"EnergyDepleted"}));
    score.communication = CountRating(CountOf(counts, {"CompleteOnlineLevel"}), 1, 3, 5);
    score.self_awareness = CountRating(CountOf(counts, {"Feeling"}), 1, 3, 6);
    score.decision_making = CountRating(
        CountOf(counts, {"ChooseInfoSource", "DonateMarvoltite", "TryAgain", "DontTryAgain", "boughtTool", "upgrade"}),
        1, 4, 8);
    return score;
}

}  // namespace web
