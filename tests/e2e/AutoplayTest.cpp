// The game playing itself: `marvolt --headless --autoplay` from a new save, the same run cut
// off hard after its first mission and started again on the same data folder, and runs from the
// middle of the story (saves written by scripts/save-at.py).
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/Json.h"
#include "support/Required.h"
#include "support/ServiceProcess.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

struct AutoplayRun {
    int exitCode;
    std::string output;
};

fs::path Game() { return fs::path(MARVOLT_BIN_DIR) / "marvolt"; }

// The bot's lines only (its standard output; the log goes to the standard error and the file).
AutoplayRun RunAutoplay(const fs::path& dataDir, int seconds, const fs::path& outputFile, const fs::path& game = Game()) {
    const std::string command = "'" + game.string() + "' --headless --autoplay --data-dir '" + dataDir.string() +
                                "' --seconds " + std::to_string(seconds) + " >'" + outputFile.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(outputFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
}

// The names in the "mission K/27 done: NAME at T s" lines, in order, checking K counts up from
// `first`.
std::vector<std::string> DoneMissions(const std::string& output, int first) {
    static const std::regex line(R"(mission (\d+)/27 done: (\w+) at \d+ s)");
    std::vector<std::string> names;
    int expected = first;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(std::stoi((*it)[1]), expected++) << output;
        names.push_back((*it)[2]);
    }
    return names;
}

// The mission ids of the save record, oldest first.
std::vector<int> SavedMissions(const fs::path& dataDir) {
    std::ifstream in(dataDir / "player_done_quests.save");
    const engine::Json json = engine::Json::parse(in, nullptr, false);
    std::vector<int> ids;
    if (!json.is_array()) return ids;
    for (const engine::Json& entry : json) ids.push_back(entry.value("questID", -1));
    return ids;
}

// How far the bot gets today: the first missions of the chain, then the stuck line.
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

TEST(Autoplay, ARunKilledAfterItsFirstMissionGoesOnFromTheSaveWhenStartedAgain) {
    const testing_support::TempFolder data;
    const testing_support::TempFolder outputs;
    {
        testing_support::ServiceProcess::Options options;
        options.executable = Game().string();
        options.args = {"--headless", "--autoplay", "--data-dir", data.Path().string(), "--seconds", "400"};
        options.outputPath = (outputs.Path() / "first.txt").string();
        options.startTimeoutSeconds = 120;
        // The game announces no address: its first mission's line is the moment to cut it off.
        options.readyText = "mission 1/27 done";
        options.knownPort = 1;
        testing_support::ServiceProcess first(options);
        ASSERT_TRUE(first.Started()) << first.Error() << first.Output();
        ASSERT_EQ(::kill(first.Pid(), SIGKILL), 0);
        EXPECT_EQ(first.Stop(), 128 + SIGKILL);
    }
    ASSERT_EQ(SavedMissions(data.Path()), std::vector<int>{kPlantFlagId}) << "the first mission was saved when done";

    const AutoplayRun again = RunAutoplay(data.Path(), 200, outputs.Path() / "again.txt");
    EXPECT_NE(again.output.find("autoplay continues: 1 of 27 missions done"), std::string::npos) << again.output;
    const std::vector<std::string> done = DoneMissions(again.output, 2);
    for (const std::string& name : done) EXPECT_NE(name, "PlantFlag") << again.output;
    const std::vector<int> saved = SavedMissions(data.Path());
    EXPECT_EQ(std::count(saved.begin(), saved.end(), kPlantFlagId), 1) << "no mission is done twice";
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
    MARVOLT_REQUIRE(releaseBin && fs::exists(fs::path(releaseBin) / "marvolt"), "set MARVOLT_RELEASE_BIN to the release build's bin folder");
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
