/*
 * Tells whether some slot holds an item, comparing Ids only: index and amount play no part, and an
 * empty container gives false.
 */
#include "inventory/TheInventory.h"

#include <algorithm>

#include "inventory/InventoryItem.h"

namespace Inventory {

bool TheInventory::ContainsItem(const InventoryItem& definition) const { return ContainsItem(definition.data.Id); }

bool TheInventory::ContainsItem(int id) const {
    return std::any_of(ItemSlots.begin(), ItemSlots.end(), [id](const InventorySlot& slot) { return slot.item.Id == id; });
}

}  // namespace Inventory
