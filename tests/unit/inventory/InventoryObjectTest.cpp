// Items, slots and containers: capacity, stacking, consuming, the file form and its reading.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/services/RandomSource.h"
#include "engine/storage/TextFile.h"
#include "inventory/InventoryObject.h"
#include "inventory/ItemBuff.h"
#include "inventory/ui/UserInterface.h"
#include "unit/missions/MissionRig.h"

using Inventory::InterfaceType;
using Inventory::InventoryItem;
using Inventory::InventoryObject;
using Inventory::Item;

namespace {

// Tests one container by itself, with no inventory manager around it. What the manager does on its
// own, such as saving after a change, has to be called for here.
class InventoryObjectTest : public mission_tests::MissionRig {
protected:
    void SetUp() override {
        MissionRig::SetUp();
        AddAssets(mission_tests::kItems);
        // A copy of the asset, so filling or resizing it leaves the loaded asset as it was.
        container = *assets.Get<InventoryObject>("PlayerInventory");
    }
    const InventoryItem& Def(std::string_view id) { return *assets.Get<InventoryItem>(id); }
    Item Make(std::string_view id) { return Def(id).CreateItem(); }
    // Uses at(), so a slot that is not there throws and fails the test instead of reading past the
    // list.
    int Amount(size_t slot) const { return container.GetSlots().at(slot).amount; }
    std::string SavedText() const { return mission_tests::ReadText(File(container.savePath)); }

    InventoryObject container;
};

// The last argument turns the capacity check on. With 4 held, 4 is below 5 and three more go in,
// making 7. At 7 the check refuses even one unit and adds no slot, while the same call with false
// still goes through.
TEST_F(InventoryObjectTest, OnlyTheUnitsAlreadyHeldAreCountedAgainstTheCapacity) {
    EXPECT_TRUE(container.AddItem(Make("Glass"), 4, true));
    EXPECT_TRUE(container.AddItem(Make("Glass"), 3, true));  // starts below 5, taken whole
    EXPECT_EQ(Amount(0), 7);
    EXPECT_FALSE(container.AddItem(Make("Aluminum"), 1, true));
    EXPECT_EQ(container.GetSlots().size(), 1u);
    EXPECT_TRUE(container.AddItem(Make("Aluminum"), 1, false));
}

TEST_F(InventoryObjectTest, StackableItemsShareASlotOthersGetOneEach) {
    container.AddItem(Make("Glass"), 2, false);
    container.AddItem(Make("Glass"), 1, false);
    container.AddItem(Make("Flag"), 1, false);
    container.AddItem(Make("Flag"), 1, false);
    // Glass 2 + 1 shares one slot and each flag has its own: three slots holding 3 + 1 + 1 = 5
    // units.
    ASSERT_EQ(container.GetSlots().size(), 3u);
    EXPECT_EQ(Amount(0), 3);
    EXPECT_EQ(container.GetSlots()[1].item.Id, container.GetSlots()[2].item.Id);
    EXPECT_EQ(container.TotalAmount(), 5);
}

TEST_F(InventoryObjectTest, ToolsAreLoggedButNeverUsedUp) {
    container.AddItem(Make("Hammer"), 1, false);
    log.Clear();
    container.ConsumeItem(Def("Hammer"), 3);
    // One line is logged for each unit asked for, three here, although one hammer is held and
    // stays held.
    EXPECT_EQ(log.Count(R"(ConsumeItem : {"id":"Hammer","data":{"Name":"مطرقة","index":3,"Id":7,"buffs":[]},"uiDisplay":"","itemObject":"","stackable":false,"type":7,"level":0,"levelSprite":"","price":40})"), 3);
    EXPECT_EQ(Amount(0), 1);
}

TEST_F(InventoryObjectTest, ASlotThatReachesZeroIsGoneFromTheListAndTheFile) {
    container.AddItem(Make("Glass"), 2, false);
    container.AddItem(Make("Aluminum"), 1, false);
    // Glass reaches exactly zero and its slot is erased, so Aluminum moves from position 1 to 0.
    // Slot positions must not be kept across a call that consumes.
    container.ConsumeItem(Def("Glass"), 2);
    ASSERT_EQ(container.GetSlots().size(), 1u);
    EXPECT_EQ(container.GetSlots()[0].item.Id, 3);
    container.SaveData(false);
    // The whole text is compared, so a renamed or reordered field would show up here. An item's
    // index and Id are different numbers: Aluminum has 1 and 3.
    EXPECT_EQ(SavedText(),
              R"({"ItemSlots":[{"AllowedItems":[],"item":{"Name":"ألومنيوم","index":1,"Id":3,"buffs":[]},"amount":1,"price":0}]})");
}

TEST_F(InventoryObjectTest, RemovingFromSeveralSlotsOfOneItemTakesExactlyTheAmountOldestFirst) {
    // Non-stackable units are held one slot per addition; taking the whole amount from each slot
    // would throw away far more than asked.
    for (int i = 0; i < 3; ++i) container.AddItem(Make("Flag"), 1, false);
    container.AddItem(Make("Glass"), 2, false);
    container.AddItem(Make("Flag"), 2, false);  // a fourth slot holding two
    // The slots hold Flag 1, Flag 1, Flag 1, Glass 2, Flag 2. Taking two flags empties the first
    // two slots, which leaves Flag 1, Glass 2, Flag 2.
    container.ConsumeItem(Def("Flag"), 2);
    ASSERT_EQ(container.GetSlots().size(), 3u);
    EXPECT_EQ(container.GetSlots()[0].item.Id, 1);
    EXPECT_EQ(container.GetSlots()[1].item.Id, 4);
    EXPECT_EQ(container.GetSlots()[2].amount, 2);
    log.Clear();
    // The remaining single flag goes first, then one of the last slot's two, leaving Glass 2 and
    // Flag 1.
    container.DeleteItems(Make("Flag"), 2);
    EXPECT_EQ(log.Count(R"(DeleteItem : {"Name":"علم","index":2,"Id":1,"buffs":[]})"), 2);
    ASSERT_EQ(container.GetSlots().size(), 2u);
    EXPECT_EQ(container.GetSlots()[1].amount, 1);
    // Asking for more than is held leaves the shortfall as a negative amount, as one slot would.
    container.DeleteItems(Make("Flag"), 3);
    // 1 - 3 = -2, and the slot stays, since it did not end at exactly zero. The negative amount
    // counts in the total: 2 - 2 = 0.
    EXPECT_EQ(container.GetSlots()[1].amount, -2);
    EXPECT_EQ(container.TotalAmount(), 0);
}

TEST_F(InventoryObjectTest, AnItemAddedFromOneOfTheContainersOwnSlotsIsCopiedWhole) {
    // The new slot makes the slot list grow into new storage, away from the item it copies.
    Item flag = Make("Flag");
    // A long name is kept in memory of its own outside the string object, so reading it after the
    // old slot is gone would show up as damage. A short one could survive by luck.
    flag.Name = "علم طويل الاسم بما يكفي لكي لا يحفظ داخل النص نفسه";
    flag.buffs = {ItemBuff(3, 4)};
    container.AddItem(flag, 1, false);
    // With no spare room, the next added slot must move the list. The standard lets shrink_to_fit
    // do nothing, so the line below makes sure that it worked.
    container.GetSlots().shrink_to_fit();
    ASSERT_EQ(container.GetSlots().size(), container.GetSlots().capacity());
    EXPECT_TRUE(container.AddItem(container.GetSlots()[0].item, 1, false));
    ASSERT_EQ(container.GetSlots().size(), 2u);
    EXPECT_EQ(container.GetSlots()[1].item, flag);
}

TEST_F(InventoryObjectTest, AStoreListingKeepsPricesWhereOthersKeepAmounts) {
    const std::string text =
        R"({"ItemSlots":[{"AllowedItems":[7],"item":{"Name":"مطرقة","index":3,"Id":7,"buffs":[]},"amount":2,"price":40}]})";
    // The same text is read by two kinds of container. This one keeps the amount 2, the store
    // keeps the price 40 and leaves the amount at 0. The allowed items in the file are not taken
    // over here.
    container.LoadData(text);
    EXPECT_EQ(Amount(0), 2);
    EXPECT_TRUE(container.GetSlots()[0].AllowedItems.empty());
    InventoryObject store("/tools_store.save", InterfaceType::Store);
    store.LoadData(text);
    EXPECT_EQ(store.GetSlots()[0].price, 40);
    EXPECT_EQ(store.GetSlots()[0].amount, 0);
    // Filling a listing: each slot's value is the price.
    InventoryObject listing("/tools_store.save", InterfaceType::Store);
    listing.AddItem(Def("Hammer").data, Def("Hammer").price, false);
    EXPECT_EQ(listing.GetSlots()[0].price, 40);
}

TEST_F(InventoryObjectTest, ANewCapacityReloadsTheFileAndDropsUnsavedChanges) {
    container.AddItem(Make("Glass"), 2, false);
    container.SaveData(false);
    container.AddItem(Make("Aluminum"), 2, false);
    // Only the two Glass were in the file, so the reload brings them back and the two Aluminum are
    // gone. Save before resizing to keep recent changes.
    container.SetInventorySize(12);
    EXPECT_EQ(container.inventorySize, 12);
    ASSERT_EQ(container.GetSlots().size(), 1u);
    EXPECT_EQ(container.GetSlots()[0].item.Id, 4);
}

TEST_F(InventoryObjectTest, AWriteCutOffHalfWayKeepsTheGoodFile) {
    container.AddItem(Make("Glass"), 2, false);
    container.SaveData(false);
    const std::string good = SavedText();
    for (int i = 0; i < 10; ++i) container.AddItem(Make("Flag"), 1, false);
    // Ten more flag slots make the new text longer than the good one, so a failure after that many
    // bytes comes in the middle of the write.
    engine::TextFile::FailNextWriteAfter(good.size());
    // Starts as true, so it can only turn false if the callback really ran and reported the
    // failure before SaveData returned.
    bool reported = true;
    container.SaveData(false, [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported);
    EXPECT_EQ(SavedText(), good);
}

TEST_F(InventoryObjectTest, SlotsFindTheirDefinitionThroughTheScreenThatShowsThem) {
    container.AddItem(Make("Aluminum"), 1, false);
    // This refers into the slot list itself, so nothing may be added to or removed from the
    // container while it is in use.
    Inventory::InventorySlot& slot = container.GetSlots()[0];
    EXPECT_EQ(slot.GetItemObject(), nullptr);  // shown by no screen yet
    auto* screen = world.CreateGameObject("List")->AddComponent<Inventory::UserInterface>();
    screen->inventory = &container;
    // The slot finds its definition by way of its screen and that screen's inventory, so both
    // links have to be set.
    slot.parent = screen;
    EXPECT_EQ(slot.GetItemObject(), &Def("Aluminum"));
    EXPECT_EQ(slot.GetSpecificItemObject(), &Def("Aluminum"));
    // Only the index changes and the Id stays Aluminum's, yet the specific lookup now finds
    // nothing.
    slot.item.index = 5;
    EXPECT_EQ(slot.GetSpecificItemObject(), nullptr);
    // With a list of allowed types, only those types fit; null, meaning no item, is accepted as
    // well.
    slot.AllowedItems = {Inventory::ItemType::Glass};
    EXPECT_TRUE(slot.CanPlaceInSlot(&Def("Glass")));
    EXPECT_FALSE(slot.CanPlaceInSlot(&Def("Hammer")));
    EXPECT_TRUE(slot.CanPlaceInSlot(nullptr));
    int before = 0, after = 0;
    slot.onBeforeUpdated = [&](Inventory::InventorySlot&) { ++before; };
    slot.onAfterUpdated = [&](Inventory::InventorySlot&, InterfaceType type) { after += type == InterfaceType::Store; };
    // For a store the sum goes into the price: the amount of 1 plus 2 gives 3. Each callback runs
    // once, and the second is given the interface type passed in here.
    slot.AddAmount(2, InterfaceType::Store);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(slot.price, 3);
}

TEST(ItemBuffTest, ABonusIsDrawnFromMinUpToButNotIncludingMax) {
    engine::RandomSource::Seed(7);
    std::set<int> drawn;
    // With three possible values, 300 draws leave practically no chance of missing one, and the
    // fixed seed makes each run the same.
    for (int i = 0; i < 300; ++i) drawn.insert(ItemBuff(1, 4).value);
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    // An empty range gives its lower end instead of failing.
    EXPECT_EQ(ItemBuff(5, 5).value, 5);
    int total = 10;
    ItemBuff(2, 2).AddValue(total);
    EXPECT_EQ(total, 12);
}

TEST(ItemTest, AnItemFromADefinitionDrawsItsOwnBonuses) {
    InventoryItem definition;
    definition.data.Name = "بطارية";
    definition.data.index = 4;
    definition.data.Id = 8;
    definition.data.buffs = {ItemBuff(10, 20)};
    definition.data.buffs[0].stat = Attributes::Stamina;
    engine::RandomSource::Seed(3);
    // The range and the stat are carried over from the definition, while the value is drawn anew.
    // The value is therefore checked only against its range, 10 up to but not including 20.
    const Item item = definition.CreateItem();
    EXPECT_EQ(item.Name, "بطارية");
    EXPECT_EQ(item.index, 4);
    EXPECT_EQ(item.Id, 8);
    ASSERT_EQ(item.buffs.size(), 1u);
    EXPECT_EQ(item.buffs[0].stat, Attributes::Stamina);
    EXPECT_EQ(item.buffs[0].Min(), 10);
    EXPECT_EQ(item.buffs[0].Max(), 20);
    EXPECT_GE(item.buffs[0].value, 10);
    EXPECT_LT(item.buffs[0].value, 20);
    // An item made from no definition has the Id -1, which sets it apart from the items used here.
    EXPECT_EQ(Item().Id, -1);
}

}  // namespace
