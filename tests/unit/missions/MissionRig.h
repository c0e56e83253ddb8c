#pragma once
// A world with a stepped clock, a temporary data folder, an asset database filled from JSON
// texts, a log capture, and the root object of the game (GameManager with the mission,
// inventory and points managers beside it) as the first scene makes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonText.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "engine/services/DeviceId.h"
#include "engine/services/UtcClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestsManager.h"
#include "support/Frames.h"
#include "support/ProcessRig.h"
#include "support/TextFiles.h"

namespace mission_tests {

using testing_support::ReadText;
using testing_support::WriteText;

class MissionRig : public ::testing::Test {
protected:
    void SetUp() override {
        rig.UseDeviceId("test-device");
        rig.UseAssets(assets);
        Managers::SaveLoad::InitializeSaveFile();
        rig.AtExit(&Managers::SaveLoad::InitializeSaveFile);
        rig.Set(Managers::SaveLoad::scrambleSaves, false);
        rig.ClearsListeners(Managers::QuestsManager::questCompleteDelegate);
        rig.ClearsListeners(Inventory::InventoryManager::inventoryChagedDelegate);
    }

    // Adds the entries of a JSON text (an entry or an array of them) to the database.
    void AddAssets(std::string_view json) {
        engine::Json entries;
        std::string error;
        ASSERT_TRUE(engine::JsonText::Parse(json, entries, &error)) << error;
        ASSERT_TRUE(assets.LoadEntries(entries, "test")) << "the test's assets do not load";
    }

    // The root object with its four managers, every component there before the first Awake,
    // the catalogue and containers named as the scene names them; one frame runs their Start.
    engine::GameObject* MakeRoot() {
        world.BeginBatch();
        engine::GameObject* root = world.CreateGameObject("GameManager");
        root->AddComponent<Managers::GameManager>();
        quests = root->AddComponent<Managers::QuestsManager>();
        quests->questList = engine::AssetRef<Missions::QuestList>(std::string("QuestList"));
        quests->repeatedQuestList = engine::AssetRef<Missions::RepeatedQuestList>(std::string("RepeatedQuestList"));
        inventory = root->AddComponent<Inventory::InventoryManager>();
        inventory->playerInventoryAsset = engine::AssetRef<Inventory::InventoryObject>(std::string("PlayerInventory"));
        inventory->playerToolsInventoryAsset = engine::AssetRef<Inventory::InventoryObject>(std::string("PlayerToolsInventory"));
        inventory->playerUpgradesInventoryAsset =
            engine::AssetRef<Inventory::InventoryObject>(std::string("PlayerUpgradesInventory"));
        points = root->AddComponent<Managers::PointsManager>();
        world.EndBatch();
        testing_support::StepFrames(world, 1);
        return root;
    }

    std::filesystem::path File(std::string_view saveName) const { return folder.Path() / saveName.substr(1); }

    testing_support::ProcessRig rig;
    const testing_support::TempFolder& folder = rig.Data();
    engine::LogCapture log;
    engine::World world;
    engine::AssetDatabase assets;
    Managers::QuestsManager* quests = nullptr;
    Inventory::InventoryManager* inventory = nullptr;
    Managers::PointsManager* points = nullptr;
};

// Three materials, a tool, two batteries and two bags, the player's three containers.
inline constexpr std::string_view kItems = R"([
 {"$type":"InventoryItem","id":"Glass","data":{"Name":"زجاج","index":0,"Id":4},"stackable":true,"type":4},
 {"$type":"InventoryItem","id":"Aluminum","data":{"Name":"ألومنيوم","index":1,"Id":3},"stackable":true,"type":3},
 {"$type":"InventoryItem","id":"Flag","data":{"Name":"علم","index":2,"Id":1},"stackable":false,"type":1},
 {"$type":"InventoryItem","id":"Hammer","data":{"Name":"مطرقة","index":3,"Id":7},"stackable":false,"type":7,"price":40},
 {"$type":"InventoryItem","id":"Battery1","data":{"Name":"بطارية","index":4,"Id":8,
   "buffs":[{"stat":2,"value":100,"min":100,"max":100}]},"type":8,"price":50},
 {"$type":"InventoryItem","id":"Battery2","data":{"Name":"بطارية كبيرة","index":5,"Id":11,
   "buffs":[{"stat":2,"value":140,"min":140,"max":140}]},"type":8,"price":90},
 {"$type":"InventoryItem","id":"Bag1","data":{"Name":"حقيبة","index":6,"Id":9,
   "buffs":[{"stat":0,"value":8,"min":8,"max":8}]},"type":9,"price":40},
 {"$type":"InventoryItem","id":"Bag2","data":{"Name":"حقيبة كبيرة","index":7,"Id":12,
   "buffs":[{"stat":0,"value":12,"min":12,"max":12}]},"type":9,"price":80},
 {"type":"ItemDatabaseObject","id":"ItemDatabase","ItemObjects":[{"asset":"Glass"},{"asset":"Aluminum"},
   {"asset":"Flag"},{"asset":"Hammer"},{"asset":"Battery1"},{"asset":"Battery2"},{"asset":"Bag1"},{"asset":"Bag2"}]},
 {"$type":"InventoryObject","id":"PlayerInventory","savePath":"/player_inventory.save","database":{"asset":"ItemDatabase"},"type":0,"inventorySize":5},
 {"$type":"InventoryObject","id":"PlayerToolsInventory","savePath":"/player_tools_inventory.save","database":{"asset":"ItemDatabase"},"type":0,"inventorySize":5},
 {"$type":"InventoryObject","id":"PlayerUpgradesInventory","savePath":"/player_upgrades_inventory.save","database":{"asset":"ItemDatabase"},"type":0,"inventorySize":5}
])";

}  // namespace mission_tests
