// The score rule: shares of good outcomes and counts of activity, each turned into 0..3.
#include <gtest/gtest.h>

#include "services/web/ScoreRule.h"

namespace {

using Counts = std::map<std::string, std::int64_t>;
using web::ScoreRule;

// Types outside the rule add nothing, however many there are. Zero means that nothing relevant was
// seen, which differs from the 1 given for only bad outcomes.
TEST(ScoreRule, NoActionsRateZeroEverywhere) {
    web::SkillScore score = ScoreRule::Rate({{"StartGame", 40}, {"goToMission", 9}});
    EXPECT_EQ(score.critical_thinking, 0);
    EXPECT_EQ(score.problem_solving, 0);
    EXPECT_EQ(score.communication, 0);
    EXPECT_EQ(score.self_awareness, 0);
    EXPECT_EQ(score.decision_making, 0);
    EXPECT_EQ(score.self_control, 0);
}

TEST(ScoreRule, SharesRateAtHalfAndFourFifths) {
    struct Case {
        std::int64_t good, bad;
        int rating;
    };
    // The share is good out of good plus bad, and both limits belong to the higher rating: 1 of 2
    // gives 2 and 4 of 5 gives 3, while 79 of 100 stays at 2.
    const Case cases[] = {{0, 1, 1}, {1, 2, 1}, {1, 1, 2}, {3, 1, 2}, {79, 21, 2}, {4, 1, 3}, {80, 20, 3}, {1, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.good << " good, " << c.bad << " bad");
        EXPECT_EQ(ScoreRule::Rate({{"CorrectAnswer", c.good}, {"WrongAnswer", c.bad}}).critical_thinking, c.rating);
        EXPECT_EQ(ScoreRule::Rate({{"SolvedBoxPuzzle", c.good}, {"QuitBoxPuzzle", c.bad}}).problem_solving, c.rating);
        EXPECT_EQ(ScoreRule::Rate({{"BatteryCharge", c.good}, {"EnergyDepleted", c.bad}}).self_control, c.rating);
    }
}

TEST(ScoreRule, CountsRateAtTheirThresholds) {
    struct Case {
        std::int64_t count;
        int communication, selfAwareness, decisions;
    };
    // Each skill has its own steps to 1, 2 and 3: communication at 1, 3 and 5, self-awareness at
    // 1, 3 and 6, decisions at 1, 4 and 8. The counts sit on the steps and just below them.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 2, 2, 1}, {4, 2, 2, 2},
                          {5, 3, 2, 2}, {6, 3, 3, 2}, {8, 3, 3, 3}, {1000, 3, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(ScoreRule::Rate({{"CompleteOnlineLevel", c.count}}).communication, c.communication);
        EXPECT_EQ(ScoreRule::Rate({{"Feeling", c.count}}).self_awareness, c.selfAwareness);
        EXPECT_EQ(ScoreRule::Rate({{"TryAgain", c.count}}).decision_making, c.decisions);
    }
}

TEST(ScoreRule, DecisionsAddUpOverTheirTypes) {
    Counts counts{{"ChooseInfoSource", 1}, {"DonateMarvoltite", 1}, {"TryAgain", 1}, {"DontTryAgain", 1},
                  {"boughtTool", 1},      {"upgrade", 1},          {"Feeling", 0}};
    EXPECT_EQ(ScoreRule::Rate(counts).decision_making, 2);  // 6: past 4, not yet 8
    // Two more upgrades lift the sum from 6 to 8, which reaches the last step exactly.
    counts["upgrade"] = 3;
    EXPECT_EQ(ScoreRule::Rate(counts).decision_making, 3);
}

}  // namespace
