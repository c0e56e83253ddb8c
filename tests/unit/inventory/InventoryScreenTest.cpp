// The inventory window of the HUD's bag button: what it lists after collecting and throwing away.
#include <gtest/gtest.h>

#include <string>

#include "StoreRig.h"
#include "dialogue/CountWindow.h"
#include "engine/data/ComponentRegistry.h"
#include "inventory/CollectableItem.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/CountPrompt.h"
#include "inventory/ui/ItemCell.h"
#include "ui/Window.h"

namespace store_tests {

// A counting window that throws one unit away, as the real one does once its count is 1.
class OneUnitCountWindow : public UI::Window, public Inventory::CountPrompt {
public:
    static inline int setups = 0;
    void SetupWindow(Inventory::ItemCell& cell) override {
        ++setups;
        Managers::GameManager::instance->GetinventoryManager()->RemoveItems(cell.GetInventorySlot()->item, 1);
        Managers::CanvasManager::instance->UpdateInventorySlots();
    }
};

}  // namespace store_tests

MARVOLT_COMPONENT(store_tests::OneUnitCountWindow)

namespace store_tests {
namespace {

class InventoryScreenTest : public StoreRig {
protected:
    void SetUp() override {
        StoreRig::SetUp();
        mission_tests::WriteText(
            assetsFolder.Path() / "prefabs/test/CountWindow.json",
            R"({"name":"CountWindow","components":[{"type":"RectTransform"},{"type":"OneUnitCountWindow"}]})");
        OneUnitCountWindow::setups = 0;
        AddAssets(R"([{"type":"CollectableItem","id":"GlassRocks","item":{"asset":"Glass"},"count":2},
                      {"type":"CollectableItem","id":"Bars","item":{"asset":"Aluminum"},"count":1}])");
        MakeBase();
        List()->countWindow = "prefabs/test/CountWindow";
    }
    engine::Transform& Window() { return base->inventoryWindow->transform(); }
    Inventory::PlayerInventoryUI* List() {
        return Window().Find("Panel/ItemsTab/List")->gameObject().GetComponent<Inventory::PlayerInventoryUI>();
    }
    engine::Transform* Row(const std::string& itemName) { return Window().Find("Panel/ItemsTab/List/Item Slot " + itemName); }
    std::string AmountOf(const std::string& itemName) {
        engine::Transform* row = Row(itemName);
        return row ? row->gameObject().GetComponent<Inventory::ItemCell>()->amount->text : "(no row)";
    }
    std::string Gauge() { return Window().Find("Panel/ItemsTab/SizeText")->gameObject().GetComponent<engine::Text>()->text; }
    bool EmptyNoteShown() { return Window().Find("Panel/ItemsTab/Empty")->gameObject().activeSelf(); }
    float BarWidth() {
        return Window()
            .Find("Panel/ItemsTab/CapacityBG/BarBG/Bar")
            ->gameObject()
            .GetComponent<engine::RectTransform>()
            ->sizeDelta.x;
    }
    void Collect(std::string_view id) { inventory->Collect(*assets.Get<Inventory::CollectableItem>(id)); }
    void OpenBag() {
        ASSERT_TRUE(Press("InventoryButton"));
        Frames(30);
    }
    void ThrowOneAway(const std::string& itemName) {
        ASSERT_NE(Row(itemName), nullptr) << itemName;
        ASSERT_TRUE(Press(Row(itemName)->Find("ThrowAway")->gameObject().GetComponent<engine::Button>()));
        Frames(30);
        EXPECT_TRUE(base->transform().Find("MessageWindow")->gameObject().GetComponent<UI::Window>()->startedShowing());
        ASSERT_TRUE(
            Press(base->transform().Find("MessageWindow/Panel/Buttons/Yes")->gameObject().GetComponent<engine::Button>()));
    }
};

TEST_F(InventoryScreenTest, TheBagListsWhatWasCollectedAndWhatIsLeftAfterThrowingAway) {
    OpenBag();
    EXPECT_EQ(Gauge(), "0/5");
    EXPECT_TRUE(EmptyNoteShown());
    base->CloseInventory();

    Collect("GlassRocks");
    Collect("Bars");
    OpenBag();
    EXPECT_EQ(AmountOf("زجاج"), "x2");
    EXPECT_EQ(AmountOf("ألومنيوم"), "x1");
    EXPECT_EQ(Gauge(), "3/5");
    EXPECT_FALSE(EmptyNoteShown());
    const float fullWidth = List() ? BarWidth() / 0.6f : 0;

    ThrowOneAway("زجاج");
    EXPECT_EQ(OneUnitCountWindow::setups, 1);
    EXPECT_EQ(AmountOf("زجاج"), "x1");
    EXPECT_EQ(Gauge(), "2/5");
    EXPECT_NEAR(BarWidth(), fullWidth * 0.4f, 0.01f);
    ThrowOneAway("زجاج");
    Frames(1);
    EXPECT_EQ(Row("زجاج"), nullptr);
    EXPECT_EQ(AmountOf("ألومنيوم"), "x1");
    EXPECT_EQ(testing_support::ReadText(File("/player_inventory.save")).find(R"("Id":4)"), std::string::npos);

    // Saying no keeps everything.
    ASSERT_TRUE(Press(Row("ألومنيوم")->Find("ThrowAway")->gameObject().GetComponent<engine::Button>()));
    Frames(30);
    ASSERT_TRUE(Press(base->transform().Find("MessageWindow/Panel/Buttons/No")->gameObject().GetComponent<engine::Button>()));
    EXPECT_EQ(OneUnitCountWindow::setups, 2);
    EXPECT_EQ(AmountOf("ألومنيوم"), "x1");
}

TEST_F(InventoryScreenTest, TheShippedCountingWindowThrowsAwayTheCountedUnitsForOneMarvoltiteEach) {
    List()->countWindow = "prefabs/hud/windows/CountWindow";
    SetBalance(10);
    Collect("GlassRocks");
    OpenBag();
    ThrowOneAway("زجاج");
    Frames(30);
    auto* count = base->gameObject().GetComponentInChildren<Dialogues::CountWindow>();
    ASSERT_NE(count, nullptr) << "the counting window did not open";
    EXPECT_EQ(count->maxItemCount, 2);
    ASSERT_TRUE(Press(count->plusButton.Get()));
    ASSERT_TRUE(Press(count->plusButton.Get()));
    ASSERT_TRUE(Press(count->confirmButton.Get()));
    Frames(60);
    EXPECT_EQ(Row("زجاج"), nullptr);
    EXPECT_EQ(Gauge(), "0/5");
    EXPECT_EQ(points->GetMarvoltites(), 8);
}

TEST_F(InventoryScreenTest, TheGaugeTurnsToDangerWhenExactlyFullButNotWhenOverFull) {
    auto* tab = Window().Find("Panel/ItemsTab")->gameObject().GetComponent<Inventory::PlayerItemsTab>();
    for (const auto& [held, danger] : {std::pair{4, false}, {5, true}, {6, false}}) {
        SCOPED_TRACE(held);
        inventory->playerInventory.Clear();
        inventory->playerInventory.AddItem(assets.Get<Inventory::InventoryItem>("Glass")->CreateItem(), held, false);
        OpenBag();
        EXPECT_EQ(Gauge(), std::to_string(held) + "/5");
        EXPECT_EQ(tab->bar->color, danger ? tab->dangerColor : tab->okColor);
        EXPECT_EQ(tab->barBG->sprite, danger ? tab->bgDanger : tab->bgOK);
        base->CloseInventory();
        Frames(30);
    }
}

TEST_F(InventoryScreenTest, TheToolsTabListsBoughtToolsAndOffersNoThrowingAway) {
    inventory->playerToolsInventory.AddItem(assets.Get<Inventory::InventoryItem>("Hammer")->CreateItem(), 1, false);
    inventory->playerToolsInventory.SaveData(false);
    inventory->playerToolsInventory.Clear();  // the tab reads the file again
    OpenBag();
    ASSERT_TRUE(Press("ToolsButton"));
    engine::Transform* row = Window().Find("Panel/ToolsTab/List/Item Slot مطرقة");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->gameObject().GetComponent<Inventory::ItemCell>()->amount->text, "x1");
    EXPECT_EQ(Window().Find("Panel/ToolsTab/SizeText")->gameObject().GetComponent<engine::Text>()->text, "1/5");
    EXPECT_FALSE(row->Find("ThrowAway")->gameObject().activeSelf());
    EXPECT_EQ(inventory->playerToolsInventory.TotalAmount(), 1);
}

}  // namespace
}  // namespace store_tests
