#pragma once
// The ordered slots of a container; saved as {"ItemSlots":[...]}.
#include <vector>

#include "engine/data/Reflect.h"
#include "inventory/InventorySlot.h"

namespace Inventory {

struct InventoryItem;

struct TheInventory {
    std::vector<InventorySlot> ItemSlots;

    void Clear() { ItemSlots.clear(); }
    // Some slot holds the definition's item (by Id).
    bool ContainsItem(const InventoryItem& definition) const;
    bool ContainsItem(int id) const;

    MARVOLT_FIELDS(TheInventory, ItemSlots)
};

}  // namespace Inventory
