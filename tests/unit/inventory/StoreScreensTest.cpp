// The tools and upgrades stores of the robot window, pressed as a player presses them.
#include <gtest/gtest.h>

#include <string>

#include "StoreRig.h"
#include "core/GameManager.h"
#include "gameplay/PlayerMover.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/ItemCell.h"
#include "inventory/ui/UpgradesInventoryUI.h"

namespace store_tests {
namespace {

constexpr std::string_view kHammerBuy = "Panel/ToolsStoreTab/List/Item Slot 0/Buy";

class StoreScreensTest : public StoreRig {
protected:
    Inventory::ItemCell* CellAt(std::string_view path) { return PickerChild(path)->GetComponent<Inventory::ItemCell>(); }
    std::string Upgrade(int level, int cell) {
        return "Panel/UpgradesStoreTab/List/Level " + std::to_string(level) + "/Cell" + std::to_string(cell);
    }
    bool PressBuy(const std::string& cell) { return Press(ButtonAt(cell + "/Buy")); }
    int Balance() { return points->GetMarvoltites(); }
};

TEST_F(StoreScreensTest, AToolIsBoughtOnlyWhenTheBalanceReachesItsPrice) {
    struct Case {
        int balance;
        bool bought;
        int balanceAfter;
    };
    // The hammer costs 40.
    for (const Case c : {Case{39, false, 39}, Case{40, true, 0}, Case{100, true, 60}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.balance);
        SetBalance(c.balance);
        inventory->playerToolsInventory.Clear();
        inventory->playerToolsInventory.SaveData(false);
        if (!base) MakeBase();
        OpenPicker();
        ASSERT_TRUE(Press("ToolsStoreButton"));
        Inventory::ItemCell* hammer = CellAt("Panel/ToolsStoreTab/List/Item Slot 0");
        EXPECT_EQ(hammer->nameText->text, "مطرقة");
        EXPECT_EQ(hammer->amount->text, "<sprite=0> 40");
        EXPECT_EQ(hammer->canPurchase, c.balance >= 40);
        EXPECT_EQ(hammer->amount->color == Inventory::ItemCell::kShortPriceColor, c.balance < 40);
        log.Clear();
        Press(ButtonAt(kHammerBuy));

        EXPECT_EQ(Balance(), c.balanceAfter);
        EXPECT_EQ(inventory->GetItemCount(*assets.Get<Inventory::InventoryItem>("Hammer")), c.bought ? 1 : 0);
        EXPECT_EQ(hammer->isPurchased, c.bought);
        EXPECT_EQ(log.Contains("boughtTool : "), c.bought);
        // The window's balance follows without reopening; a refusal says why.
        EXPECT_EQ(PickerText("Status/Marvoltites/Text")->text, std::to_string(c.balanceAfter));
        EXPECT_EQ(PickerText("Status/Message")->text, c.bought ? "" : "not_enough_marvoltites");
        if (c.bought) {
            EXPECT_NE(testing_support::ReadText(File("/player_tools_inventory.save")).find(R"("Id":7)"), std::string::npos);
            EXPECT_EQ(PickerText(std::string(kHammerBuy) + "/Text")->text, "upgrade_bought");
        }
        picker->Close();
        Frames(30);
    }
}

TEST_F(StoreScreensTest, AnOwnedToolIsNeverChargedAgainEvenAfterReopeningOrARestart) {
    SetBalance(200);
    MakeBase();
    OpenPicker();
    Press("ToolsStoreButton");
    ASSERT_TRUE(Press(ButtonAt(kHammerBuy)));
    EXPECT_EQ(Balance(), 160);
    EXPECT_FALSE(Press(ButtonAt(kHammerBuy)));                // the button is off once bought
    CellAt("Panel/ToolsStoreTab/List/Item Slot 0")->Click();  // and the cell refuses a press that gets through
    EXPECT_EQ(Balance(), 160);

    picker->Close();
    Frames(30);
    inventory->LoadAll();  // what a restart reads back
    OpenPicker();
    Press("ToolsStoreButton");
    EXPECT_TRUE(CellAt("Panel/ToolsStoreTab/List/Item Slot 0")->isPurchased);
    EXPECT_FALSE(Press(ButtonAt(kHammerBuy)));
    EXPECT_EQ(Balance(), 160);
    EXPECT_EQ(inventory->playerToolsInventory.TotalAmount(), 1);
}

TEST_F(StoreScreensTest, UpgradesComeInLevelsAndEachWaitsForTheSmallerOneOfItsKind) {
    SetBalance(1000);
    MakeBase();
    OpenPicker();
    ASSERT_TRUE(Press("UpgradesStoreButton"));
    EXPECT_EQ(PickerText("Panel/UpgradesStoreTab/List/Level 1/Title")->text, "مستوى 1");
    EXPECT_EQ(PickerText("Panel/UpgradesStoreTab/List/Level 2/Title")->text, "مستوى 2");
    EXPECT_EQ(PickerChild("Panel/UpgradesStoreTab/List/Level 3"), nullptr);

    // The bigger battery and bag are locked behind the small ones.
    for (int cell : {1, 2}) {
        EXPECT_FALSE(ui().IsReachable(*ButtonAt(Upgrade(2, cell) + "/Buy")) && ButtonAt(Upgrade(2, cell) + "/Buy")->interactable);
        EXPECT_TRUE(PickerChild(Upgrade(2, cell) + "/Cover")->activeSelf());
        EXPECT_FALSE(PressBuy(Upgrade(2, cell)));
    }
    EXPECT_EQ(Balance(), 1000);

    // The small battery (50) becomes the battery in force; the small bag (40) sets the capacity.
    ASSERT_TRUE(PressBuy(Upgrade(1, 1)));
    ASSERT_NE(Managers::GameManager::instance->GetBattery(), nullptr);
    EXPECT_EQ(Managers::GameManager::instance->GetBattery()->Id, 8);
    EXPECT_TRUE(log.Contains("upgrade : "));
    ASSERT_TRUE(PressBuy(Upgrade(1, 2)));
    EXPECT_EQ(inventory->playerInventory.inventorySize, 8);
    EXPECT_EQ(Balance(), 910);
    EXPECT_EQ(PickerText("Status/Marvoltites/Text")->text, "910");

    // Now the bigger ones open, and the owned ones are not sold twice.
    EXPECT_FALSE(PickerChild(Upgrade(2, 2) + "/Cover")->activeSelf());
    EXPECT_FALSE(PressBuy(Upgrade(1, 2)));
    CellAt(Upgrade(1, 2))->Click();
    EXPECT_EQ(Balance(), 910);
    ASSERT_TRUE(PressBuy(Upgrade(2, 2)));
    EXPECT_EQ(inventory->playerInventory.inventorySize, 12);
    ASSERT_TRUE(PressBuy(Upgrade(2, 1)));
    EXPECT_EQ(Managers::GameManager::instance->GetBattery()->Id, 11);
    EXPECT_EQ(Balance(), 910 - 80 - 90);
    EXPECT_EQ(inventory->playerUpgradesInventory.TotalAmount(), 4);
}

TEST_F(StoreScreensTest, AnUpgradeTheBalanceDoesNotReachIsRefusedWithItsMessage) {
    SetBalance(45);
    MakeBase();
    OpenPicker();
    Press("UpgradesStoreButton");
    Inventory::ItemCell* battery = CellAt(Upgrade(1, 1));  // 50
    EXPECT_FALSE(battery->canPurchase);
    PressBuy(Upgrade(1, 1));
    EXPECT_EQ(Balance(), 45);
    EXPECT_EQ(inventory->playerUpgradesInventory.TotalAmount(), 0);
    EXPECT_EQ(PickerText("Status/Message")->text, "not_enough_marvoltites");
    Frames(int(Inventory::CharacterPickerWindow::kMessageSeconds * 60) + 5);
    EXPECT_EQ(PickerText("Status/Message")->text, "");

    // A flag drawn before the balance fell does not let the currency go below zero.
    ASSERT_TRUE(PressBuy(Upgrade(1, 2)));  // the bag, 40
    EXPECT_EQ(Balance(), 5);
    battery = CellAt(Upgrade(1, 1));  // the rows were drawn again after the purchase
    battery->canPurchase = true;
    battery->Click();
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(inventory->playerUpgradesInventory.TotalAmount(), 1);
}

TEST_F(StoreScreensTest, FiveUpgradesMakeThreeLevelsAndAHiddenItemNoCell) {
    MakeBase();
    OpenPicker();
    auto* list = PickerChild("Panel/UpgradesStoreTab/List")->GetComponent<Inventory::UpgradesInventoryUI>();
    Inventory::Item hidden = assets.Get<Inventory::InventoryItem>("Glass")->data;
    hidden.Id = Inventory::UserInterface::kHiddenItemId;
    list->storeListing.AddItem(hidden, 5, false);
    list->storeListing.AddItem(assets.Get<Inventory::InventoryItem>("Hammer")->data, 40, false);
    ASSERT_EQ(list->storeListing.GetSlots().size(), 6u);
    Press("UpgradesStoreButton");
    EXPECT_EQ(PickerText("Panel/UpgradesStoreTab/List/Level 3/Title")->text, "مستوى 3");
    EXPECT_EQ(CellAt(Upgrade(3, 1))->nameText->text, "مطرقة");
    EXPECT_FALSE(PickerChild(Upgrade(3, 2))->activeSelf());
    EXPECT_EQ(PickerChild("Panel/UpgradesStoreTab/List/Level 4"), nullptr);
    EXPECT_EQ(list->slotsOnInterface.size(), 5u);
}

// The window may be opened in the frame the HUD is made, before the stores' first frame.
TEST_F(StoreScreensTest, AStoreOpenedBeforeItsFirstFrameStillListsItsGoods) {
    world.BeginBatch();
    engine::Instantiate("prefabs/player/Player");
    base = dynamic_cast<Managers::BaseCanvasManager*>(
        engine::Instantiate("prefabs/hud/BaseHUD")->GetComponent<Managers::CanvasManager>());
    world.EndBatch();
    picker = dynamic_cast<Inventory::CharacterPickerWindow*>(base->customizeWindow.Get());
    ASSERT_NE(picker, nullptr);
    base->ShowPicker(true, picker);
    picker->ShowToolTab();
    EXPECT_NE(PickerChild("Panel/ToolsStoreTab/List/Item Slot 0"), nullptr);
    picker->ShowUpgradeTab();
    EXPECT_NE(PickerChild("Panel/UpgradesStoreTab/List/Level 2"), nullptr);
    Frames(1);  // the stores' own start changes nothing then
    picker->ShowToolTab();
    EXPECT_NE(PickerChild("Panel/ToolsStoreTab/List/Item Slot 0"), nullptr);
    EXPECT_EQ(PickerChild("Panel/ToolsStoreTab/List/Item Slot 1"), nullptr);
}

}  // namespace
}  // namespace store_tests
