#pragma once
// A runtime item record: what the player holds in an inventory slot. Id -1 marks "no item";
// index is the position of the item's definition in the item database. Items are compared by Id
// (and, where said, by index as well); there is no other identity.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "inventory/ItemBuff.h"

namespace Inventory {

struct InventoryItem;

struct Item {
    std::string Name;
    int index = 0;
    int Id = -1;
    std::vector<ItemBuff> buffs;

    Item() = default;
    // A copy of the definition's name, index and Id, with each bonus drawn afresh.
    explicit Item(const InventoryItem& definition);

    bool operator==(const Item&) const = default;

    MARVOLT_FIELDS(Item, Name, index, Id, buffs)
};

}  // namespace Inventory
