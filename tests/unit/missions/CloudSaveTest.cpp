// The whole-save operations of the cloud save, without a service: progress, emptiness and
// replacing every local save with a downloaded one. The round trips against the real service are
// in tests/integration/CloudSave*.
#include <gtest/gtest.h>

#include <string>

#include "QuestRig.h"
#include "api/GetSaveResult.h"
#include "core/CloudSaveProgress.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/Frames.h"
#include "ui/CloudSaveFlow.h"

using Managers::CloudSaveProgress;
using Managers::ProgressState;
using Managers::SaveLoad;
using testing_support::StepSeconds;

namespace {

// The order matters: SaveAll's entries are compared with this array index by index, and the
// progress test relies on gameData being first and the player inventory second.
constexpr const char* kSevenKeys[] = {"gameData",
                                      "/player_inventory.save",
                                      "/player_tools_inventory.save",
                                      "/player_upgrades_inventory.save",
                                      "/player_done_quests.save",
                                      "PlayerPoints",
                                      "PlayerMarvoltites"};

class CloudSaveTest : public mission_tests::QuestRig {};

TEST_F(CloudSaveTest, ProgressIsOngoingUntilTheFirstUnansweredEntryTimesOut) {
    CloudSaveProgress progress;
    for (const char* key : kSevenKeys) progress.Add(key);
    // Only the second entry is answered, and with a failure, while the first one stays open.
    progress.UpdateProgress("/player_inventory.save", false);
    StepSeconds(world, 3, 0.5f);
    // The first entry is still waiting: the failure behind it is not looked at yet.
    EXPECT_EQ(progress.GetProgress(), ProgressState::Ongoing);
    // This makes 11 simulated seconds in total, so the test places the time limit after 3 seconds
    // and no later than 11.
    StepSeconds(world, 8, 0.5f);
    EXPECT_EQ(progress.GetProgress(), ProgressState::Fail);
    EXPECT_EQ(*progress.StateOf("gameData"), ProgressState::Timeout);
    // A late answer still lands, and the failure behind it now decides.
    progress.UpdateProgress("gameData", true);
    EXPECT_EQ(progress.GetProgress(), ProgressState::Fail);
    // A later answer replaces an earlier one, so a failure is not final. The loop then answers
    // every key with success, the ones that have waited since the start included.
    progress.UpdateProgress("/player_inventory.save", true);
    for (const char* key : kSevenKeys) progress.UpdateProgress(key, true);
    EXPECT_EQ(progress.GetProgress(), ProgressState::Success);
}

TEST_F(CloudSaveTest, TheKeysAreTheSavePaths) {
    // The literals are written out on purpose, not taken from the constants. Downloaded saves are
    // looked up by these keys, so renaming one would make saves stored under the old key count as
    // missing.
    EXPECT_EQ(CloudSaveProgress::GameDataKey, "gameData");
    EXPECT_EQ(CloudSaveProgress::PlayerInventoryKey(), "/player_inventory.save");
    EXPECT_EQ(CloudSaveProgress::PlayerToolsInventoryKey(), "/player_tools_inventory.save");
    EXPECT_EQ(CloudSaveProgress::PlayerUpgradesInventoryKey(), "/player_upgrades_inventory.save");
    EXPECT_EQ(CloudSaveProgress::PlayerQuestsKey(), "/player_done_quests.save");
    EXPECT_EQ(CloudSaveProgress::PointsKey(), "PlayerPoints");
    EXPECT_EQ(CloudSaveProgress::MarvoltitesKey(), "PlayerMarvoltites");
}

TEST_F(CloudSaveTest, ALocalSaveAllWritesEverythingAndStillSendsTheCounters) {
    MakeRoot();
    Collect("Glass", 2);
    quests->CompletedQuest(Quest("PlantFlag"), [] {});
    // Drops what the preparation logged, so the counts below cover SaveAll alone.
    log.Clear();
    // With false the five saves that have a local file stay on the device, while the two counters
    // are sent to the cloud all the same.
    const auto progress = SaveLoad::SaveAll(false);
    ASSERT_EQ(progress->savesInProgress.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(progress->savesInProgress[i].first, kSevenKeys[i]);
    for (const char* local : {"gameData", "/player_inventory.save", "/player_done_quests.save"})
        EXPECT_EQ(*progress->StateOf(local), ProgressState::Success) << local;
    // No service is running here, so the two sends that always go to the cloud fail.
    EXPECT_EQ(*progress->StateOf("PlayerPoints"), ProgressState::Fail);
    EXPECT_EQ(*progress->StateOf("PlayerMarvoltites"), ProgressState::Fail);
    // One failed entry is enough to fail the whole, even though the local saves succeeded.
    EXPECT_EQ(progress->GetProgress(), ProgressState::Fail);
    // They failed because they were sent to no service, not because they were left out; the
    // local saves went nowhere near it.
    for (const char* key : {"PlayerPoints", "PlayerMarvoltites"})
        EXPECT_EQ(log.Count(std::string("No API_Handler is running: the cloud save of ") + key + " is not sent"), 1) << key;
    EXPECT_FALSE(log.Contains("the cloud save of gameData"));
    // This prefix covers the inventories and the mission list in one check. It does not match the
    // counters, whose keys start with a capital letter and have no slash.
    EXPECT_FALSE(log.Contains("the cloud save of /player"));
    // Looks at all five local files, including the tools and upgrades containers whose state was
    // not checked above. The gameData key is stored with a .json ending, and the others use their
    // key as the file name.
    for (const char* file : {"gameData.json", "player_inventory.save", "player_tools_inventory.save",
                             "player_upgrades_inventory.save", "player_done_quests.save"})
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
}

TEST_F(CloudSaveTest, WhichSavesCountAsEmpty) {
    const std::string onlineLevelDone = R"({"onlineDoneLevels":[2]})";
    struct Case {
        const char* name;
        SaveLoad::CloudSave save;
        bool empty;
    };
    // Only a completed mission or a completed online level makes a save count as not empty. Points
    // and marvoltites alone do not, and text that cannot be parsed counts as no progress. The
    // third row shows that an unreadable record does not cancel a readable mission list.
    const Case cases[] = {
        {"nothing", {}, true},
        {"only the counters", {{"PlayerPoints", "120"}, {"PlayerMarvoltites", "40"}}, true},
        {"one completed mission", {{"/player_done_quests.save", R"([{"questID":1,"level":0,"completedAt":"-1"}])"},
                                   {"gameData", "not a record"}}, false},
        {"an empty mission list", {{"/player_done_quests.save", "[]"}, {"gameData", "{}"}}, true},
        {"a damaged mission list", {{"/player_done_quests.save", "[{"}}, true},
        {"an online level done", {{"gameData", onlineLevelDone}}, false},
        {"a damaged record", {{"gameData", "{\"onlineDoneLevels\":[2"}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveLoad::IsEmptySave(c.save), c.empty) << c.name;
}

TEST_F(CloudSaveTest, ALocalSaveWithAnOnlineLevelIsNotEmpty) {
    MakeRoot();
    EXPECT_TRUE(SaveLoad::IsLocalSaveEmpty());
    SaveLoad::gameData.onlineDoneLevels = {1};
    EXPECT_FALSE(SaveLoad::IsLocalSaveEmpty());
    // The online level is removed first, so the completed mission alone has to make the save count
    // as not empty.
    SaveLoad::gameData.onlineDoneLevels.clear();
    MarkDone({"PlantFlag"});
    EXPECT_FALSE(SaveLoad::IsLocalSaveEmpty());
}

TEST_F(CloudSaveTest, LoadingACloudSaveReplacesEveryLocalSaveAndKeepsTheAccount) {
    MakeRoot();
    SaveLoad::gameData.player = {"مريم", 42, "maryam@example.com", ""};
    Collect("Aluminum", 4);
    // Writes the inventory to disk so that an old file is there to be replaced, not only the
    // values in memory.
    inventory->playerInventory.SaveData(false);
    points->AddPoints(500);
    MarkDone({"PlantFlag", "SearchColony"});

    // Covers several cases at once: a record with another account in it, two container saves left
    // out, and a counter that is not a number.
    const SaveLoad::CloudSave cloud = {
        {"gameData", R"({"welcomed":true,"onlineDoneLevels":[3],"player":{"name":"other","id":7,"email":"x@y","password":""}})"},
        {"/player_inventory.save", R"({"ItemSlots":[{"AllowedItems":[],"item":{"Name":"زجاج","index":0,"Id":4,"buffs":[]},"amount":3,"price":0}]})"},
        {"/player_done_quests.save", R"([{"questID":1,"level":0,"completedAt":"-8585000000000000000"}])"},
        {"PlayerPoints", "75"},
        {"PlayerMarvoltites", "not a number"},
    };
    SaveLoad::LoadCloudSave(cloud);

    EXPECT_TRUE(SaveLoad::gameData.welcomed);
    EXPECT_EQ(SaveLoad::gameData.onlineDoneLevels, std::vector<int>{3});
    // The record in the cloud names another player with id 7, yet the local account stays, while
    // welcomed and the online levels come from the cloud.
    EXPECT_EQ(SaveLoad::gameData.player.name, "مريم");
    EXPECT_EQ(SaveLoad::gameData.player.id, 42);
    // The cloud's slot takes the place of the four pieces collected before; the two inventories
    // are not merged. In the same way, two completed missions become one.
    ASSERT_EQ(inventory->playerInventory.GetSlots().size(), 1u);
    EXPECT_EQ(inventory->playerInventory.GetSlots()[0].item.Id, 4);
    EXPECT_EQ(inventory->playerInventory.GetSlots()[0].amount, 3);
    EXPECT_EQ(quests->playerQuests.quests.size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 75);
    // The fallback of -1 tells a stored 0 from a key that is not there, so this shows that the
    // counter was really written as 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMarvoltites", -1), 0);  // reset, and the bad value ignored

    EXPECT_TRUE(log.Has("Loading cloud save: PlayerPoints: 75"));
    EXPECT_TRUE(log.Has("Loading cloud save: /player_tools_inventory.save is missing"));
    EXPECT_TRUE(log.Has("Loading cloud save: /player_upgrades_inventory.save is missing"));
    // The local files now hold the cloud's values.
    EXPECT_EQ(mission_tests::ReadText(File("/player_inventory.save")), cloud.at("/player_inventory.save"));
    EXPECT_EQ(mission_tests::ReadText(File("/player_done_quests.save")), cloud.at("/player_done_quests.save"));
    // A container missing from the cloud ends up with no local file, so old contents cannot come
    // back at the next load.
    EXPECT_FALSE(std::filesystem::exists(File("/player_tools_inventory.save")));
    // Reads the record back from disk, which shows that the kept account was written to the file
    // and not only held in memory.
    SaveLoad::Load();
    EXPECT_EQ(SaveLoad::gameData.player.id, 42);
}

TEST_F(CloudSaveTest, ACloudSaveWithoutTheRecordLeavesTheDefaultRecordWithoutTheAccount) {
    MakeRoot();
    SaveLoad::gameData.player = {"مريم", 42, "maryam@example.com", ""};
    // Unlike the test before, the cloud has no gameData entry, so the record falls back to its
    // defaults and the account id becomes 0. The entry that is there, the points, is still
    // applied.
    SaveLoad::LoadCloudSave({{"PlayerPoints", "5"}});
    EXPECT_TRUE(log.Has("Loading cloud save: gameData is missing"));
    EXPECT_EQ(SaveLoad::gameData.player.id, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 5);
}

}  // namespace

// Right after signing in: the answer to the cloud-save fetch against what this device holds.
TEST_F(CloudSaveTest, WhichSaveWinsAfterSigningIn) {
    using Choice = UI::CloudSaveFlow::Choice;
    using Answer = Api::ValueOrError<Api::GetSaveResult>;
    MakeRoot();
    enum class Local { Empty, MissionDone, OnlineLevelDone };
    // Builds a successful answer. Value is set even when there are no entries, which makes it
    // different from noList below, where it stays unset.
    auto answer = [](std::vector<Api::GetSaveResultEntry> entries) {
        Answer a;
        a.Value = Api::GetSaveResult();
        for (auto& entry : entries) a.Value->push_back(std::move(entry));
        return a;
    };
    // Only Error separates this from noList: neither has a Value, but a failed fetch asks to try
    // again, while an answer without a list leads to the local save.
    Answer failed;
    failed.Error = "HTTP/1.1 403 Forbidden";
    const Answer noList;  // an answer without an entries list
    const Answer counters = answer({{"PlayerPoints", "120"}, {"PlayerMarvoltites", "40"}});
    const Answer cloudMission = answer({{"/player_done_quests.save", R"([{"questID":1,"level":0,"completedAt":"-1"}])"},
                                        {"PlayerPoints", "10"}});
    const Answer cloudOnline = answer({{"gameData", R"({"onlineDoneLevels":[1]})"}});
    const Answer damaged = answer({{"/player_done_quests.save", "[{"}, {"gameData", "{\"onlineDoneLevels\":[2"}});
    // Rows refer to the answers built above, so one answer can be paired with several local
    // states.
    const struct {
        const char* name;
        const Answer& cloud;
        Local local;
        Choice expected;
    } cases[] = {
        {"fetch failed, nothing here", failed, Local::Empty, Choice::AskToFetchAgain},
        {"fetch failed, progress here", failed, Local::MissionDone, Choice::AskToFetchAgain},
        {"no entries list", noList, Local::MissionDone, Choice::UseLocalSave},
        {"only counters in the cloud, nothing here", counters, Local::Empty, Choice::UseLocalSave},
        {"only counters in the cloud, progress here", counters, Local::MissionDone, Choice::UseLocalSave},
        {"damaged cloud save", damaged, Local::OnlineLevelDone, Choice::UseLocalSave},
        {"a mission in the cloud, nothing here", cloudMission, Local::Empty, Choice::UseCloudSave},
        {"an online level in the cloud, nothing here", cloudOnline, Local::Empty, Choice::UseCloudSave},
        {"a mission in the cloud, an online level here", cloudMission, Local::OnlineLevelDone, Choice::AskWhichSave},
        {"progress on both sides", cloudOnline, Local::MissionDone, Choice::AskWhichSave},
    };
    for (const auto& c : cases) {
        // Local state carries over between rows, so both kinds of progress are cleared first.
        // Otherwise a mission left from an earlier row would turn an expected UseCloudSave into
        // AskWhichSave.
        quests->playerQuests.Clear();
        SaveLoad::gameData.onlineDoneLevels.clear();
        if (c.local == Local::MissionDone) MarkDone({"PlantFlag"});
        if (c.local == Local::OnlineLevelDone) SaveLoad::gameData.onlineDoneLevels = {3};
        // The rows together pin the order of the decision. A failed fetch asks again whatever is
        // on the device, and a cloud save without progress leaves the local one in use. If the
        // cloud has progress, it is taken when the device has none, and the player is asked when
        // both have some.
        EXPECT_EQ(UI::CloudSaveFlow::Decide(c.cloud), c.expected) << c.name;
    }
}
