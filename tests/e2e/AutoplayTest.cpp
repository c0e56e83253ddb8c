// The game playing itself: `marvolt --headless --autoplay` from a new save, and runs from the
// middle of the story (saves written by scripts/save-at.py). The CI run against the web service,
// and runs killed and started again, are AutoplayServiceTest's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/AutoplayGame.h"
#include "support/Required.h"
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

// The first ten missions, which a run bounded at 500 s of game time reaches before it stops.
const std::vector<std::string> kReached{"PlantFlag",     "SearchCharge",     "FixChargeStation",  "SearchColony",
                                        "DigGreenhouse", "BuildGreenhouse",  "ChooseCorrectTool", "BuildChargeStation1",
                                        "SearchWater",   "BuildWaterStation"};
constexpr int kPlantFlagId = 1;

TEST(Autoplay, PlaysTheFirstMissionsFromANewSaveAndSaysWhereItStops) {
    const testing_support::TempFolder data;
    const testing_support::TempFolder outputs;
    // The tenth mission is done at about 340 s of game time.
    const AutoplayRun run = RunAutoplay(data.Path(), 500, outputs.Path() / "run.txt");
    const std::vector<std::string> done = DoneMissions(run.output, 1);
    ASSERT_GE(done.size(), kReached.size()) << run.output;
    EXPECT_EQ(std::vector<std::string>(done.begin(), done.begin() + long(kReached.size())), kReached);
    // Not finished: the run ends with why it stopped, and says so in its exit status.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"((stuck \d+ s on \w+: .+)|(autoplay stopped at \d+ s))")))
        << run.output;
    EXPECT_EQ(SavedMissions(data.Path()).front(), kPlantFlagId);
}

// A save with the story played up to `mission`, as scripts/save-at.py writes it.
void SaveAt(const std::string& mission, const fs::path& dataDir, bool scrambled) {
    const std::string command = "python3 '" + (fs::path(MARVOLT_SOURCE_DIR) / "scripts" / "save-at.py").string() + "' " +
                                mission + " '" + dataDir.string() + "'" + (scrambled ? " --scrambled" : "") + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Whether the game found a save file it could not read (it keeps such a file aside).
bool KeptSomethingAside(const fs::path& dataDir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) return true;
    return false;
}

// The bot reads on the missions window how far the save is: every mission before the one the
// save is made at, none lost and none more.
TEST(Autoplay, GoesOnFromASaveMadeInTheMiddleOfTheStory) {
    struct Case {
        std::string mission;
        int done;
    };
    for (const Case& at : {Case{"DigGreenhouse", 4}, Case{"DeliverSeeds", 11}, Case{"LockedBox", 26}}) {
        SCOPED_TRACE(at.mission);
        const testing_support::TempFolder data;
        SaveAt(at.mission, data.Path(), false);
        const AutoplayRun run = RunAutoplay(data.Path(), 10, data.Path() / "run.txt");
        EXPECT_NE(run.output.find(fmt::format("autoplay continues: {} of 27 missions done", at.done)), std::string::npos)
            << run.output;
        EXPECT_FALSE(KeptSomethingAside(data.Path())) << "the game read every file of the save";
    }
}

TEST(Autoplay, TheReleasedGameGoesOnFromAScrambledSave) {
    const char* releaseBin = std::getenv("MARVOLT_RELEASE_BIN");
    MARVOLT_REQUIRE(releaseBin && fs::exists(fs::path(releaseBin) / "marvolt"),
                    "set MARVOLT_RELEASE_BIN to the release build's bin folder");
    const testing_support::TempFolder data;
    SaveAt("DeliverSeeds", data.Path(), true);
    const AutoplayRun run = RunAutoplay(data.Path(), 10, data.Path() / "run.txt", fs::path(releaseBin) / "marvolt");
    EXPECT_NE(run.output.find("autoplay continues: 11 of 27 missions done"), std::string::npos) << run.output;
    EXPECT_FALSE(KeptSomethingAside(data.Path())) << "the released game read the scrambled record";
}

// From the water station built on: the source question, the seeds and the water to the
// greenhouse, its repair, the scan of the water area and the second charge station, in order.
TEST(Autoplay, PlaysFromTheSourceQuestionToTheSecondChargeStation) {
    const testing_support::TempFolder data;
    SaveAt("InfoSource", data.Path(), false);
    const AutoplayRun run = RunAutoplay(data.Path(), 200, data.Path() / "run.txt");
    EXPECT_NE(run.output.find("autoplay continues: 10 of 27 missions done"), std::string::npos) << run.output;
    const std::vector<std::string> range{"InfoSource",    "DeliverSeeds",  "DeliverWaterToGreenhouse",
                                         "FixGreenHouse", "ScanWaterArea", "BuildChargeStation2"};
    const std::vector<std::string> done = DoneMissions(run.output, 11);
    ASSERT_GE(done.size(), range.size()) << run.output;
    EXPECT_EQ(std::vector<std::string>(done.begin(), done.begin() + long(range.size())), range) << run.output;
}

// From the plane part on: its analysis, the air found, the second tool question, the air
// station, the water station's repair with the hammer bought at the base, and the old vehicle.
TEST(Autoplay, PlaysFromThePlanePartToTheOldVehicle) {
    const testing_support::TempFolder data;
    SaveAt("PlaneAnalyze", data.Path(), false);
    const AutoplayRun run = RunAutoplay(data.Path(), 300, data.Path() / "run.txt");
    EXPECT_NE(run.output.find("autoplay continues: 16 of 27 missions done"), std::string::npos) << run.output;
    const std::vector<std::string> range{"PlaneAnalyze",    "SearchAir",       "ChooseCorrectTool2",
                                         "BuildAirStation", "FixWaterStation", "VehicleAnalyze"};
    const std::vector<std::string> done = DoneMissions(run.output, 17);
    ASSERT_GE(done.size(), range.size()) << run.output;
    EXPECT_EQ(std::vector<std::string>(done.begin(), done.begin() + long(range.size())), range) << run.output;
}

TEST(Autoplay, FromTheDonationOnPlaysToTheEndAndExitsOnlyWithTheLastMissionSaved) {
    const testing_support::TempFolder data;
    const testing_support::TempFolder outputs;
    SaveAt("DonateMarvoltites", data.Path(), false);
    const AutoplayRun run = RunAutoplay(data.Path(), 1800, outputs.Path() / "run.txt");
    EXPECT_NE(run.output.find("autoplay continues: 22 of 27 missions done"), std::string::npos) << run.output;
    const std::vector<std::string> last{"DonateMarvoltites", "BuildChargeStation3", "DeliverAirToBase", "DeliverAirToGreenhouse",
                                        "LockedBox"};
    EXPECT_EQ(DoneMissions(run.output, 23), last) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(autoplay finished: 27 of 27 missions in \d+ s of game time\n$)")))
        << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // What the game wrote before the process ended: the whole chain, the last mission once.
    const std::vector<int> saved = SavedMissions(data.Path());
    EXPECT_EQ(saved.size(), 27u);
    constexpr int kLockedBoxId = 28;
    EXPECT_EQ(std::count(saved.begin(), saved.end(), kLockedBoxId), 1);
}

}  // namespace
