// The whole cloud save against the real marvolt-service: uploading the seven entries and following
// their progress, the ten-second time-out on game time, loading a cloud save back on another
// device, and which save wins after signing in.
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "ApiClientFixture.h"
#include "api/GetSaveResult.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/AssetDatabase.h"
#include "engine/storage/PlayerPrefs.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestsManager.h"

namespace {

using Api::API_Handler;
using Managers::ProgressState;
using Managers::SaveLoad;
using namespace api_client_tests;

constexpr const char* kSevenKeys[] = {"gameData",
                                      "/player_inventory.save",
                                      "/player_tools_inventory.save",
                                      "/player_upgrades_inventory.save",
                                      "/player_done_quests.save",
                                      "PlayerPoints",
                                      "PlayerMarvoltites"};

class CloudSaveTest : public ApiClientFixture {
protected:
    void SetUp() override {
        ApiClientFixture::SetUp();
        ASSERT_TRUE(assets.Load(MARVOLT_SOURCE_ASSETS));
        rig.UseAssets(assets);
        MakeRoot();
        StartService();
        KnowService();
    }
    void TearDown() override {
        if (silentListener >= 0) ::close(silentListener);
        ApiClientFixture::TearDown();
    }

    // The root object with its managers, named as the first scene names them.
    void MakeRoot() {
        world->BeginBatch();
        engine::GameObject* root = world->CreateGameObject("GameManager");
        root->AddComponent<Managers::GameManager>();
        quests = root->AddComponent<Managers::QuestsManager>();
        quests->questList = engine::AssetRef<Missions::QuestList>(std::string("QuestList"));
        inventory = root->AddComponent<Inventory::InventoryManager>();
        inventory->playerInventoryAsset = engine::AssetRef<Inventory::InventoryObject>(std::string("PlayerInventory"));
        inventory->playerToolsInventoryAsset = engine::AssetRef<Inventory::InventoryObject>(std::string("PlayerToolsInventory"));
        inventory->playerUpgradesInventoryAsset =
            engine::AssetRef<Inventory::InventoryObject>(std::string("PlayerUpgradesInventory"));
        points = root->AddComponent<Managers::PointsManager>();
        world->EndBatch();
        Frame();
    }
    bool Account(const std::string& email, bool signUp) {
        std::optional<bool> ok;
        auto callback = [&](bool success, const std::string&) { ok = success; };
        if (signUp)
            API_Handler::CreateUser(callback, "Ada", email, "secret1");
        else
            API_Handler::Login(email, "secret1", callback);
        EXPECT_TRUE(FramesUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
    SaveLoad::CloudSave FetchSave() {
        std::optional<Api::ValueOrError<Api::GetSaveResult>> got;
        API_Handler::GetSave([&](const auto& r) { got = r; });
        EXPECT_TRUE(FramesUntil([&] { return got.has_value(); }));
        EXPECT_TRUE(got && got->Value) << (got ? got->Error.value_or("") : "no answer");
        return got && got->Value ? got->Value->AsDictionary() : SaveLoad::CloudSave{};
    }
    // Some progress of every kind.
    void PlaySome() {
        const auto* rocks = assets.Get<Inventory::CollectableItem>("GlassShards");
        ASSERT_TRUE(inventory->Collect(*rocks));
        ASSERT_TRUE(inventory->Collect(*rocks));
        inventory->playerToolsInventory.AddItem(assets.Get<Inventory::InventoryItem>("DigTool")->CreateItem(), 1, false);
        inventory->playerUpgradesInventory.AddItem(assets.Get<Inventory::InventoryItem>("Bag1")->CreateItem(), 1, false);
        quests->CompletedQuest(*quests->GetQuest(Missions::QuestID::PlantFlag), [] {});
        quests->CompletedQuest(*quests->GetQuest(Missions::QuestID::SearchCharge), [] {});
        SaveLoad::gameData.flagLocation = {3, 0, 14};
    }
    std::shared_ptr<Managers::CloudSaveProgress> SaveEverything() {
        auto progress = SaveLoad::SaveAll(true);
        EXPECT_TRUE(FramesUntil([&] { return progress->GetProgress() != ProgressState::Ongoing; }));
        return progress;
    }
    // Takes the service's place on its port: connections are made, nothing is ever answered.
    void ReplaceServiceBySilence() {
        StopService();
        silentListener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(silentListener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        ASSERT_EQ(::bind(silentListener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(silentListener, 64), 0);
    }

    engine::AssetDatabase assets;
    Managers::QuestsManager* quests = nullptr;
    Inventory::InventoryManager* inventory = nullptr;
    Managers::PointsManager* points = nullptr;
    int silentListener = -1;
};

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
