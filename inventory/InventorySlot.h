#pragma once
// One slot of a container: an item and how many units are held (or, in a store, its price).
#include "inventory/Item.h"

namespace Inventory {

struct InventorySlot {
    Item item;
    int amount = 0;
    int price = 0;
};

}  // namespace Inventory
