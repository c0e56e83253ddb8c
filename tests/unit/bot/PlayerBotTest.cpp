// The player bot in the shipped planet scene: it plays through the screen and says what it did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanetRun.h"
#include "bot/MissionChain.h"
#include "bot/PlayerBot.h"

namespace {

using PlayerBotOnPlanet = bot_tests::PlanetRun;

TEST_F(PlayerBotOnPlanet, PlantsTheFlagFromTheMissionsWindowAndSaysSo) {
    std::vector<std::string> lines;
    bot::PlayerBot player(game->world(), touch, [&lines](const std::string& line) { lines.push_back(line); });
    for (int frame = 0; frame < 60 * 60 && lines.empty(); ++frame) {
        ASSERT_EQ(player.Step(), bot::PlayerBot::Outcome::Playing);
        game->Frame();
    }
    ASSERT_FALSE(lines.empty()) << "the flag mission was never seen done";
    EXPECT_EQ(lines.front().rfind("mission 1/27 done: PlantFlag at ", 0), 0u) << lines.front();
    EXPECT_EQ(player.missionsDone(), 1);
}

TEST_F(PlayerBotOnPlanet, GivesTheStuckLineWhenNothingMovesForTheLimit) {
    std::vector<std::string> lines;
    // A limit shorter than the first tap: the bot gives up before it can do anything.
    bot::PlayerBot player(
        game->world(), touch, [&lines](const std::string& line) { lines.push_back(line); }, 0.2);
    bot::PlayerBot::Outcome outcome = bot::PlayerBot::Outcome::Playing;
    for (int frame = 0; frame < 120 && outcome == bot::PlayerBot::Outcome::Playing; ++frame) {
        outcome = player.Step();
        game->Frame();
    }
    EXPECT_EQ(outcome, bot::PlayerBot::Outcome::Stuck);
    EXPECT_EQ(player.endLine().rfind("stuck 0 s on ", 0), 0u) << player.endLine();
}

TEST(MissionChain, KnowsEveryStoryMissionByItsTitleAndNoTip) {
    EXPECT_EQ(bot::MissionChain::ByTitle("ارفع العلم")->name, "PlantFlag");
    EXPECT_EQ(bot::MissionChain::ByTitle("افتح الصندوق المقفل"), &bot::MissionChain::Last());
    EXPECT_EQ(bot::MissionChain::ByTitle("طوّر البطارية"), nullptr) << "a tip is never a mission to play";
}

}  // namespace
