/*
 * Builds on the client fixture to give tests a game whose root managers live in the same world as
 * the API client, with real assets loaded and the service already known. A test usually signs up
 * or in through Account, makes progress with PlaySome, uploads it with SaveEverything and reads
 * the result back with FetchSave. These helpers step frames until a callback or progress state
 * reports the end, so they need the world and a running service. ReplaceServiceBySilence swaps
 * that service for a socket that leaves requests hanging.
 */
#pragma once
// A signed-in game against the real marvolt-service: the root object with the mission,
// inventory and points managers as the first scene makes it, sign-in and sign-up, fetching the
// cloud save, some progress of every kind, and a "service" that takes connections and never
// answers.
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

namespace api_client_tests {

using Api::API_Handler;
using Managers::ProgressState;
using Managers::SaveLoad;

// Cloud keys are matched as spelled, so the leading slash and the ".save" ending are part of the
// key where they appear.
inline constexpr const char* kSevenKeys[] = {"gameData",
                                             "/player_inventory.save",
                                             "/player_tools_inventory.save",
                                             "/player_upgrades_inventory.save",
                                             "/player_done_quests.save",
                                             "PlayerPoints",
                                             "PlayerMarvoltites"};

class CloudSaveFixture : public ApiClientFixture {
protected:
    // Assets come before MakeRoot because the managers refer to theirs by name, and the base comes
    // first because it creates the world.
    void SetUp() override {
        ApiClientFixture::SetUp();
        ASSERT_TRUE(assets.Load(MARVOLT_SOURCE_ASSETS));
        rig.UseAssets(assets);
        MakeRoot();
        StartService();
        KnowService();
    }
    void TearDown() override {
        // Closed before the base destroys the world, so that connections still waiting on the
        // silent socket are dropped first. A value of -1 means it was never opened.
        if (silentListener >= 0) ::close(silentListener);
        ApiClientFixture::TearDown();
    }

    // The root object with its managers, named as the first scene names them.
    void MakeRoot() {
        // The asset references are filled in before the batch ends, so the managers have them by
        // the first frame, which is run below.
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
    // False means either a refusal or no answer in time; the second also fails the test. Both
    // paths use the same password, so an account made here can be signed in to later.
    bool Account(const std::string& email, bool signUp) {
        std::optional<bool> ok;
        auto callback = [&](bool success, const std::string&) { ok = success; };
        if (signUp) API_Handler::CreateUser(callback, "Ada", email, "secret1");
        else API_Handler::Login(email, "secret1", callback);
        EXPECT_TRUE(FramesUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
    // A failed fetch fails the test and yields an empty map, so callers can read the result
    // without checking for a value.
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
        // Tools and upgrades are put straight into their own inventories, one of each, without
        // going through Collect.
        inventory->playerToolsInventory.AddItem(assets.Get<Inventory::InventoryItem>("DigTool")->CreateItem(), 1, false);
        inventory->playerUpgradesInventory.AddItem(assets.Get<Inventory::InventoryItem>("Bag1")->CreateItem(), 1, false);
        // GetQuest's result is dereferenced unchecked, so both quests must be in the loaded
        // QuestList.
        quests->CompletedQuest(*quests->GetQuest(Missions::QuestID::PlantFlag), [] {});
        quests->CompletedQuest(*quests->GetQuest(Missions::QuestID::SearchCharge), [] {});
        SaveLoad::gameData.flagLocation = {3, 0, 14};
    }
    // Waits for the save to end, not for it to succeed: a failed state also stops the loop, and
    // the caller judges the returned progress.
    std::shared_ptr<Managers::CloudSaveProgress> SaveEverything() {
        auto progress = SaveLoad::SaveAll(true);
        EXPECT_TRUE(FramesUntil([&] { return progress->GetProgress() != ProgressState::Ongoing; }));
        return progress;
    }
    // Takes the service's place on its port: connections are made, nothing is ever answered.
    void ReplaceServiceBySilence() {
        // The service has to let go of the port before the socket below can bind to it.
        StopService();
        silentListener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Connections the stopped service had may linger on the port, and without address reuse
        // the bind could fail.
        const int yes = 1;
        ::setsockopt(silentListener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        ASSERT_EQ(::bind(silentListener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Nothing calls accept: the system completes connections into the backlog by itself, so
        // clients connect and then wait. Frame waits too, and fails the test if a request is still
        // open when its WaitAll(30) runs out.
        ASSERT_EQ(::listen(silentListener, 64), 0);
    }

    engine::AssetDatabase assets;
    // The world owns these components; the pointers are set by MakeRoot and must not be used once
    // TearDown has reset the world.
    Managers::QuestsManager* quests = nullptr;
    Inventory::InventoryManager* inventory = nullptr;
    Managers::PointsManager* points = nullptr;
    int silentListener = -1;
};

}  // namespace api_client_tests
