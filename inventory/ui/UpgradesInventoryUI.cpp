/*
 * Lays out the visible slots of the store listing two to a level row and turns a cell's click into
 * a purchase. In a rebuild CreateSlots comes first, linking cells to slots and setting their
 * purchase state, and AfterUpdatingSlots comes last, putting the order lock on top of that state.
 * Purchase ends with another rebuild, so cells and locks are worked out again from the balance and
 * playerUpgradesInventory.
 */
#include "inventory/ui/UpgradesInventoryUI.h"

#include <algorithm>
#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventorySlot.h"
#include "inventory/ui/ItemCell.h"
#include "inventory/ui/StoreCellsContianer.h"

MARVOLT_COMPONENT(Inventory::UpgradesInventoryUI)

namespace Inventory {

void UpgradesInventoryUI::CreateSlots() {
    EnsureListing();
    ClearRows();
    const int balance = Balance();
    // Hidden slots are taken out before pairing, so they leave no gap in a level. The pointers
    // lead into storeListing, whose slots must stay in place while the rows stand.
    std::vector<InventorySlot*> shown;
    for (InventorySlot& slot : storeListing.GetSlots())
        if (IsShown(slot)) shown.push_back(&slot);
    // Five shown slots give i = 0, 2 and 4, so levels 1 to 3; the third row has no second slot and
    // hides cell2.
    for (size_t i = 0; i < shown.size(); i += 2) {
        const int level = int(i / 2) + 1;
        engine::GameObject* row = MakeRow(cellsContianer, "Level " + std::to_string(level));
        StoreCellsContianer* cells = row ? row->GetComponent<StoreCellsContianer>() : nullptr;
        if (!cells) continue;
        if (cells->titleText) cells->titleText->text = std::string(kLevelTitle) + std::to_string(level);
        if (cells->cell1) SetUpCell(*cells->cell1, *shown[i], balance);
        if (!cells->cell2) continue;
        if (i + 1 < shown.size()) SetUpCell(*cells->cell2, *shown[i + 1], balance);
        else cells->cell2->gameObject().SetActive(false);
    }
}

void UpgradesInventoryUI::SetUpCell(ItemCell& cell, InventorySlot& slot, int balance) {
    Link(cell, slot);
    InventoryManager* inventories = Inventories();
    const bool owned = inventories && inventories->playerUpgradesInventory.IsItemInInventory(slot.item);
    cell.SetPurchaseInfo(owned, balance >= slot.price);
    cell.refused = [self = engine::Ref<UpgradesInventoryUI>(this)] {
        if (self) self->TellNotEnough();
    };
    cell.click = [self = engine::Ref<UpgradesInventoryUI>(this), at = engine::Ref<ItemCell>(&cell)] {
        if (self && at) self->Purchase(*at);
    };
}

void UpgradesInventoryUI::AfterUpdatingSlots() {
    LockBehindSmaller(Attributes::Stamina);
    LockBehindSmaller(Attributes::Agility);
}

// The smallest of a kind is never locked here. With values 10, 20 and 30 and only 10 owned, 20
// stays open and 30 is locked, because 20 is missing. Without an inventory manager all but the
// smallest are locked.
void UpgradesInventoryUI::LockBehindSmaller(Attributes kind) {
    std::vector<std::pair<ItemCell*, const InventorySlot*>> ofKind;
    for (const auto& [cell, slot] : slotsOnInterface)
        if (cell && !slot->item.buffs.empty() && slot->item.buffs.front().stat == kind) ofKind.emplace_back(cell.Get(), slot);
    std::stable_sort(ofKind.begin(), ofKind.end(), [](const auto& a, const auto& b) {
        return a.second->item.buffs.front().value < b.second->item.buffs.front().value;
    });
    InventoryManager* inventories = Inventories();
    for (size_t i = 1; i < ofKind.size(); ++i) {
        if (inventories && inventories->playerUpgradesInventory.IsItemInInventory(ofKind[i - 1].second->item)) continue;
        ofKind[i].first->isPurchased = false;
        ofKind[i].first->PurchasedView();
    }
}

// The balance is checked here as well as in the cell's flag: the flag was drawn when the list
// was built, and a purchase may never leave the currency below zero.
void UpgradesInventoryUI::Purchase(ItemCell& cell) {
    InventorySlot* slot = cell.GetInventorySlot();
    InventoryManager* inventories = Inventories();
    if (!slot || !inventories) return;
    if (!cell.canPurchase || Balance() < slot->price) {
        Refuse();
        return;
    }
    cell.SetPurchaseInfo(true, true);
    Pay(*slot, inventories->playerUpgradesInventory, "Upgraded: ", "upgrade");
    // Comes last, because the rebuild removes the row this cell belongs to.
    UpdateSlots();
}

}  // namespace Inventory
