// The whole cloud save against the real marvolt-service: uploading the seven entries and following
// their progress, the ten-second time-out on game time, loading a cloud save back on another
// device, and which save wins after signing in.
#include "CloudSaveFixture.h"

namespace {

using Managers::ProgressState;
using Managers::SaveLoad;
using namespace api_client_tests;

class CloudSaveTest : public CloudSaveFixture {};

TEST_F(CloudSaveTest, SavingEverythingUploadsTheSevenEntriesAsTheyAreLocally) {
    ASSERT_TRUE(Account("ada@example.org", true));
    PlaySome();
    const auto progress = SaveEverything();
    EXPECT_EQ(progress->GetProgress(), ProgressState::Success);
    ASSERT_EQ(progress->savesInProgress.size(), 7u);
    for (const auto& [key, state] : progress->savesInProgress) EXPECT_EQ(state, ProgressState::Success) << key;

    const SaveLoad::CloudSave cloud = FetchSave();
    for (const char* key : kSevenKeys) EXPECT_TRUE(cloud.contains(key)) << key;
    EXPECT_EQ(cloud.at("gameData"), SaveLoad::SerializeGameData(SaveLoad::gameData));
    EXPECT_EQ(cloud.at("/player_inventory.save"), inventory->playerInventory.SerializeData());
    EXPECT_EQ(cloud.at("/player_tools_inventory.save"), inventory->playerToolsInventory.SerializeData());
    EXPECT_EQ(cloud.at("/player_upgrades_inventory.save"), inventory->playerUpgradesInventory.SerializeData());
    EXPECT_EQ(cloud.at("/player_done_quests.save"), quests->playerQuests.SerializeData());
    EXPECT_EQ(cloud.at("PlayerPoints"), "40");
    EXPECT_EQ(cloud.at("PlayerMarvoltites"), "30");
    EXPECT_FALSE(SaveLoad::IsEmptySave(cloud));
}

TEST_F(CloudSaveTest, AnEntryUnansweredForTenSecondsOfGameTimeFailsTheSave) {
    ASSERT_TRUE(Account("ada@example.org", true));
    ReplaceServiceBySilence();
    auto progress = SaveLoad::SaveAll(true);
    // No waiting for answers here: none will come.
    auto tick = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.5) world->Tick(0.5f);
    };
    tick(10);
    EXPECT_EQ(progress->GetProgress(), ProgressState::Ongoing);
    for (const auto& [key, state] : progress->savesInProgress) EXPECT_EQ(state, ProgressState::Ongoing) << key;
    tick(0.5);
    EXPECT_EQ(progress->GetProgress(), ProgressState::Fail);
    EXPECT_EQ(*progress->StateOf("gameData"), ProgressState::Timeout);
    // The local files were written before the sends: nothing local is undone.
    EXPECT_TRUE(std::filesystem::exists(clientFolder / "gameData.json"));
    EXPECT_TRUE(std::filesystem::exists(clientFolder / "player_done_quests.save"));
}

TEST_F(CloudSaveTest, ASignInOnANewDeviceLoadsTheCloudSaveBack) {
    ASSERT_TRUE(Account("ada@example.org", true));
    PlaySome();
    ASSERT_EQ(SaveEverything()->GetProgress(), ProgressState::Success);
    const std::string missions = quests->playerQuests.SerializeData();
    const std::string materials = inventory->playerInventory.SerializeData();
    const int id = SaveLoad::gameData.player.id;

    // A fresh install on another device: nothing local, then a sign-in.
    SaveLoad::DeleteAllFiles();
    SaveLoad::InitializeAllSaves();
    engine::DeviceId::Override(device + "-tablet");
    ASSERT_TRUE(Account("ADA@example.org", false));
    ASSERT_TRUE(SaveLoad::IsLocalSaveEmpty());
    const SaveLoad::CloudSave cloud = FetchSave();
    ASSERT_FALSE(SaveLoad::IsEmptySave(cloud)) << "the cloud save wins";

    SaveLoad::LoadCloudSave(cloud);
    EXPECT_EQ(quests->playerQuests.SerializeData(), missions);
    EXPECT_EQ(inventory->playerInventory.SerializeData(), materials);
    EXPECT_EQ(inventory->playerToolsInventory.GetSlots().size(), 1u);
    EXPECT_EQ(inventory->playerUpgradesInventory.GetSlots().size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 40);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMarvoltites"), 30);
    EXPECT_EQ(SaveLoad::gameData.flagLocation, (engine::Vector3{3, 0, 14}));
    EXPECT_EQ(SaveLoad::gameData.player.id, id);
    EXPECT_EQ(SaveLoad::gameData.player.email, "ADA@example.org") << "the account signed in on this device";
    // Everything is on disk again, so the next start reads it.
    quests->playerQuests.LoadData();
    EXPECT_EQ(quests->playerQuests.SerializeData(), missions);
}

TEST_F(CloudSaveTest, ACloudSaveOfOnlyCountersLosesToTheLocalProgress) {
    // An account whose cloud holds no mission and no online level, only the counters.
    ASSERT_TRUE(Account("ada@example.org", true));
    std::optional<bool> sent;
    points->AddPoints(5);
    points->SavePointsToCloud([&](bool ok) { sent = ok; });
    ASSERT_TRUE(FramesUntil([&] { return sent.has_value(); }));
    ASSERT_TRUE(SaveLoad::IsEmptySave(FetchSave()));

    // Progress made on this device before signing in is not empty, so it is uploaded over it.
    quests->CompletedQuest(*quests->GetQuest(Missions::QuestID::PlantFlag), [] {});
    ASSERT_FALSE(SaveLoad::IsLocalSaveEmpty());
    ASSERT_EQ(SaveEverything()->GetProgress(), ProgressState::Success);
    const SaveLoad::CloudSave cloud = FetchSave();
    EXPECT_FALSE(SaveLoad::IsEmptySave(cloud));
    EXPECT_EQ(cloud.at("/player_done_quests.save"), quests->playerQuests.SerializeData());
    EXPECT_EQ(cloud.at("PlayerPoints"), "25");
}

}  // namespace
