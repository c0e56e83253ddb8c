// The game playing itself: `marvolt --headless --autoplay` from a new save. (The CI run against
// the web service, and runs killed and started again, are AutoplayServiceTest's.)
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/AutoplayGame.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

using AutoplayRun = testing_support::AutoplayGame::Run;

fs::path Game() { return fs::path(MARVOLT_BIN_DIR) / "marvolt"; }

// The bot's lines only, from a run against a web service and room service of its own (never a
// fixed port).
AutoplayRun RunAutoplay(const fs::path& dataDir, int seconds, const fs::path& outputFile, const fs::path& game = Game()) {
    const testing_support::AutoplayGame autoplay(game);
    EXPECT_TRUE(autoplay.Started()) << autoplay.Error();
    return autoplay.Play(dataDir, seconds, outputFile);
}

std::vector<std::string> DoneMissions(const std::string& output, int first) {
    return testing_support::AutoplayGame::DoneMissions(output, first);
}

std::vector<int> SavedMissions(const fs::path& dataDir) { return testing_support::AutoplayGame::SavedMissions(dataDir); }

// How far the bot gets today: the first missions of the chain, then the stuck line.
const std::vector<std::string> kReached{"PlantFlag", "SearchCharge", "FixChargeStation", "SearchColony"};
constexpr int kPlantFlagId = 1;

TEST(Autoplay, PlaysTheFirstMissionsFromANewSaveAndSaysWhereItStops) {
    const testing_support::TempFolder data;
    const testing_support::TempFolder outputs;
    const AutoplayRun run = RunAutoplay(data.Path(), 400, outputs.Path() / "run.txt");
    const std::vector<std::string> done = DoneMissions(run.output, 1);
    ASSERT_GE(done.size(), kReached.size()) << run.output;
    EXPECT_EQ(std::vector<std::string>(done.begin(), done.begin() + long(kReached.size())), kReached);
    // Not finished: the run ends with why it stopped, and says so in its exit status.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"((stuck \d+ s on \w+: .+)|(autoplay stopped at \d+ s))")))
        << run.output;
    EXPECT_EQ(SavedMissions(data.Path()).front(), kPlantFlagId);
}

}  // namespace
