/*
 * Sells tools from a listing that is loaded, or filled from the database when the load gives no
 * slots. CreateSlots draws each row with the ownership and balance of that moment, and Purchase
 * tests the balance again, since it may have changed since the row was drawn.
 */
#include "inventory/ui/ToolsInventoryUI.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventorySlot.h"
#include "inventory/ui/ItemCell.h"

MARVOLT_COMPONENT(Inventory::ToolsInventoryUI)

namespace Inventory {

void ToolsInventoryUI::PrepareListing() {
    storeListing.LoadData();
    if (!storeListing.GetSlots().empty()) return;
    FillFromDatabase();
    // Written back so that a later load finds these slots and the database is not read again.
    storeListing.SaveData(false);
}

void ToolsInventoryUI::CreateSlots() {
    EnsureListing();
    ClearRows();
    InventoryManager* inventories = Inventories();
    const int balance = Balance();
    // Cells point into this vector, so it must not grow or be refilled while their rows are in
    // use.
    std::vector<InventorySlot>& slots = storeListing.GetSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        InventorySlot& slot = slots[i];
        if (!IsShown(slot)) continue;
        // The number is the slot's place in the listing, so slots that are not shown leave gaps in
        // the row names.
        engine::GameObject* row = MakeRow(cellTemplate, "Item Slot " + std::to_string(i));
        ItemCell* cell = row ? row->GetComponent<ItemCell>() : nullptr;
        if (!cell) continue;
        Link(*cell, slot);
        const bool owned = inventories && inventories->playerToolsInventory.FindSpecificItemOnInventory(slot.item);
        cell->SetPurchaseInfo(owned, balance >= slot.price);
        cell->refused = [self = engine::Ref<ToolsInventoryUI>(this)] {
            if (self) self->TellNotEnough();
        };
        if (!owned)
            cell->click = [self = engine::Ref<ToolsInventoryUI>(this), at = engine::Ref<ItemCell>(cell)] {
                if (self && at) self->Purchase(*at);
            };
    }
}

void ToolsInventoryUI::Purchase(ItemCell& cell) {
    InventorySlot* slot = cell.GetInventorySlot();
    InventoryManager* inventories = Inventories();
    if (!slot || !inventories) return;
    if (Balance() < slot->price) {
        Refuse();
        return;
    }
    // Marked as bought before paying, so that Click refuses another press on this row without
    // waiting for the list to be rebuilt.
    cell.SetPurchaseInfo(true, true);
    Pay(*slot, inventories->playerToolsInventory, "Bought Tool: ", "boughtTool");
}

}  // namespace Inventory
