// The inventory manager: collecting, requirements, gauges and the upgrades in force.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonText.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "inventory/CollectableItem.h"
#include "inventory/InventoryManager.h"
#include "support/Frames.h"
#include "unit/missions/MissionRig.h"

using Inventory::CollectableItem;
using Inventory::InventoryItem;
using Inventory::InventoryManager;

namespace {

// Runs the manager on the mission rig with the shared test items. The player's container holds 5
// units in these tests, and most of the numbers below are chosen around that limit.
class InventoryManagerTest : public mission_tests::MissionRig {
protected:
    void SetUp() override {
        MissionRig::SetUp();
        AddAssets(mission_tests::kItems);
        // A pick-up of two units, so that one taken with a single place free goes past the
        // capacity.
        AddAssets(R"([{"type":"CollectableItem","id":"GlassRocks","collectableName":"glass","item":{"asset":"Glass"},"count":2}])");
        MakeRoot();
    }
    // The lookup is dereferenced unchecked, so the id must be among the assets added in SetUp.
    const InventoryItem& Def(std::string_view id) { return *assets.Get<InventoryItem>(id); }
    const CollectableItem& Rocks() { return *assets.Get<CollectableItem>("GlassRocks"); }
    // Puts units straight into a container. The false skips the capacity check, so a test can fill
    // past 5, and as the manager is not involved its change delegate stays silent.
    void Hold(Inventory::InventoryObject& container, std::string_view id, int count) {
        container.AddItem(Def(id).CreateItem(), count, false);
    }
    // Builds the list from ids alone, without looking them up, so a test can also ask for an item
    // that does not exist.
    InventoryManager::RequiredItems Needs(std::initializer_list<std::pair<const char*, int>> pairs) {
        InventoryManager::RequiredItems list;
        for (auto [id, count] : pairs) list.Add(engine::AssetRef<InventoryItem>(std::string(id)), count);
        return list;
    }
};

TEST_F(InventoryManagerTest, ItRegistersLoadsItsFilesAndKeepsTheFixedSavePaths) {
    EXPECT_EQ(Managers::SaveLoad::inventoryManager.Get(), inventory);
    EXPECT_EQ(inventory->playerInventory.savePath, "/player_inventory.save");
    EXPECT_EQ(inventory->playerToolsInventory.savePath, "/player_tools_inventory.save");
    EXPECT_EQ(inventory->playerUpgradesInventory.savePath, "/player_upgrades_inventory.save");
    EXPECT_EQ(inventory->playerInventory.database.id, "ItemDatabase");

    // Settings that name another file are overruled: deleting the save must find every file.
    AddAssets(R"({"$type":"InventoryObject","id":"Elsewhere","savePath":"/elsewhere.save","type":0})");
    engine::GameObject* other = world.CreateGameObject("Other");
    // The batch holds back the new component's start until EndBatch, so the asset references set
    // in between are the ones it starts with.
    world.BeginBatch();
    auto* second = other->AddComponent<InventoryManager>();
    second->playerInventoryAsset = engine::AssetRef<Inventory::InventoryObject>(std::string("Elsewhere"));
    second->playerToolsInventoryAsset = engine::AssetRef<Inventory::InventoryObject>(std::string("Missing"));
    world.EndBatch();
    // The asset said /elsewhere.save, yet the fixed path wins and the clash is only logged. The
    // unknown tools asset is logged too.
    EXPECT_EQ(second->playerInventory.savePath, "/player_inventory.save");
    EXPECT_TRUE(log.Contains("name the file /elsewhere.save; the player's container is saved as /player_inventory.save"));
    EXPECT_TRUE(log.Contains("\"Missing\" are not among the assets"));
}

TEST_F(InventoryManagerTest, CollectingFillsUpToTheCapacityAndThenRefuses) {
    int changes = 0;
    InventoryManager::inventoryChagedDelegate.AddListener(this, [&] { ++changes; });
    // Four units are below the capacity of 5, so the pick-up is accepted and 4 + 2 gives 6.
    Hold(inventory->playerInventory, "Aluminum", 4);
    EXPECT_TRUE(inventory->Collect(Rocks()));  // one free unit takes the whole count
    EXPECT_EQ(inventory->GetTotalItemsInInventory(), 6);
    EXPECT_EQ(changes, 1);
    // The test never calls SaveData: Collect writes the file itself. Id 4 is Glass, now held
    // twice.
    EXPECT_NE(mission_tests::ReadText(File("/player_inventory.save")).find(R"("Id":4,"buffs":[]},"amount":2)"), std::string::npos);

    inventory->playerInventory.Clear();
    // Five is no longer below 5, so nothing is taken, and the listener count stays at 1 from the
    // first pick-up.
    Hold(inventory->playerInventory, "Aluminum", 5);
    log.Clear();
    EXPECT_FALSE(inventory->Collect(Rocks()));  // exactly full
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.Contains(R"(CollectItem : {"id":"GlassRocks","collectableName":"glass","item":{"asset":"Glass"},"count":2)"));
    EXPECT_EQ(inventory->GetTotalItemsInInventory(), 5);
}

// Flags do not stack, so the two calls make slots of 1 and 3. Asking for 2 fails although 4 are
// held, because only the first slot is looked at. An empty list is met by anything, and an unknown
// item is never met.
TEST_F(InventoryManagerTest, RequirementsLookAtTheFirstSlotOfEachItem) {
    EXPECT_TRUE(inventory->HasAllItems({}));
    Hold(inventory->playerInventory, "Flag", 1);
    Hold(inventory->playerInventory, "Flag", 3);
    EXPECT_FALSE(inventory->HasAllItems(Needs({{"Flag", 2}})));
    EXPECT_TRUE(inventory->HasAllItems(Needs({{"Flag", 1}})));
    Hold(inventory->playerInventory, "Glass", 2);
    EXPECT_TRUE(inventory->HasAllItems(Needs({{"Glass", 2}, {"Flag", 1}})));
    EXPECT_FALSE(inventory->HasAllItems(Needs({{"Glass", 3}})));
    EXPECT_FALSE(inventory->HasAllItems(Needs({{"NoSuchItem", 1}})));
}

TEST_F(InventoryManagerTest, ABoughtToolCountsForTheMissionsThatNeedIt) {
    // Bought tools live in the tools container; the stations and the details panel agree on them.
    EXPECT_FALSE(inventory->HasAllItems(Needs({{"Hammer", 1}})));
    Hold(inventory->playerToolsInventory, "Hammer", 1);
    EXPECT_EQ(inventory->GetItemCount(Def("Hammer")), 1);
    EXPECT_TRUE(inventory->HasAllItems(Needs({{"Hammer", 1}})));
    // Consuming leaves a tool in place, so one hammer serves every later mission that asks for it.
    inventory->ConsumeAllItems(Needs({{"Hammer", 1}}));
    EXPECT_EQ(inventory->GetItemCount(Def("Hammer")), 1);
}

// Glass goes from 3 to 1 to 0. The two notices come from the consuming and the removing; filling
// the container directly gives none. The file ends with an empty slot list although the test never
// saves.
TEST_F(InventoryManagerTest, ConsumingAndRemovingSaveAndTellTheHud) {
    int changes = 0;
    InventoryManager::inventoryChagedDelegate.AddListener(this, [&] { ++changes; });
    Hold(inventory->playerInventory, "Glass", 3);
    inventory->ConsumeAllItems(Needs({{"Glass", 2}}));
    EXPECT_TRUE(log.Has("ConsumeAllItems"));
    EXPECT_EQ(inventory->GetItemCount(Def("Glass")), 1);
    inventory->RemoveItems(Def("Glass").data, 1);
    EXPECT_EQ(inventory->GetItemCount(Def("Glass")), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(mission_tests::ReadText(File("/player_inventory.save")), R"({"ItemSlots":[]})");
}

// The gauge is units held over capacity and is not capped: 6 of 5 reads "6/5" and 1.2, so whoever
// draws it must expect values above 1.
TEST_F(InventoryManagerTest, TheGauge) {
    EXPECT_EQ(inventory->GetFillPercentageText(), "0/5");
    EXPECT_FLOAT_EQ(inventory->GetFillPercentageOfInventory(), 0);
    Hold(inventory->playerInventory, "Glass", 6);
    EXPECT_EQ(inventory->GetFillPercentageText(), "6/5");
    EXPECT_FLOAT_EQ(inventory->GetFillPercentageOfInventory(), 1.2f);
}

TEST_F(InventoryManagerTest, TheBiggestBagAndTheBestBatteryTakeEffect) {
    engine::GameObject* avatar = world.CreateGameObject("Robot");
    auto* mover = avatar->AddComponent<Gameplay::PlayerMover>();
    auto* player = avatar->AddComponent<Gameplay::PlayerManager>();
    // HandlePurchases reaches the robot through the game manager's current player, so the player
    // is set before anything is bought.
    Managers::GameManager::instance->SetCurrentPlayer(player);

    inventory->HandlePurchases();  // nothing owned: nothing changes
    EXPECT_EQ(Managers::GameManager::instance->GetBattery(), nullptr);
    EXPECT_EQ(inventory->playerInventory.inventorySize, 5);

    Hold(inventory->playerInventory, "Glass", 2);
    // Growing the bag reloads the container from its file. Without this save the two units of
    // glass would be lost in the reload.
    inventory->playerInventory.SaveData(false);
    // Whatever their order in the container.
    const std::vector<std::vector<const char*>> orders = {{"Bag2", "Battery2", "Bag1", "Battery1"},
                                                          {"Bag1", "Battery1", "Bag2", "Battery2"}};
    // The first order has the higher-numbered items in front, the second has them at the back.
    // Code that simply kept the first or the last upgrade it met would fail one of the rounds.
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        // Size, energy limit and log are put back each round, so the second round cannot pass on
        // what the first one left behind.
        inventory->playerUpgradesInventory.Clear();
        inventory->playerInventory.inventorySize = 5;
        mover->maxEnergy = 0;
        log.Clear();
        for (const char* id : order) Hold(inventory->playerUpgradesInventory, id, 1);
        inventory->HandlePurchases();
        EXPECT_EQ(inventory->playerInventory.inventorySize, 12);
        EXPECT_EQ(inventory->GetTotalItemsInInventory(), 2);  // reloaded from the file
        ASSERT_NE(Managers::GameManager::instance->GetBattery(), nullptr);
        EXPECT_EQ(Managers::GameManager::instance->GetBattery()->Id, 11);
        EXPECT_EQ(mover->maxEnergy, 140);
        // The test sets only maxEnergy, so a full 140 here shows that a new battery also charges
        // the robot.
        EXPECT_EQ(mover->energy, 140);
        EXPECT_TRUE(log.Has("Regular Battery: 140"));
    }
}

}  // namespace
