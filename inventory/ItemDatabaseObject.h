#pragma once
// An item database (authored): the definitions a container's slots can refer to, in order.
// The same definition may sit in several databases (the store listings hold a part of the whole).
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "inventory/InventoryItem.h"

namespace Inventory {

struct ItemDatabaseObject : engine::Asset {
    std::vector<engine::AssetRef<InventoryItem>> ItemObjects;

    // The definition at a position, or null when the position is outside the list or names a
    // missing asset.
    const InventoryItem* At(int position) const;
    // The first definition whose data.Id is id (and, when given, whose data.index is index).
    const InventoryItem* FindById(int id) const;
    const InventoryItem* FindByIdAndIndex(int id, int index) const;

    MARVOLT_FIELDS_WITH_BASE(ItemDatabaseObject, engine::Asset, ItemObjects)
};

}  // namespace Inventory
