#pragma once
// The ordered slots of a container.
#include <vector>

#include "inventory/InventorySlot.h"

namespace Inventory {

struct TheInventory {
    std::vector<InventorySlot> ItemSlots;

    void Clear() { ItemSlots.clear(); }
};

}  // namespace Inventory
