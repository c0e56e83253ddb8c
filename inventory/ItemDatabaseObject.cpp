/*
 * Finds item definitions by list position or by a linear search on their data. A reference that
 * yields no definition is skipped by the searches and comes back as null from At.
 */
#include "inventory/ItemDatabaseObject.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Inventory::ItemDatabaseObject)

namespace Inventory {

const InventoryItem* ItemDatabaseObject::At(int position) const {
    if (position < 0 || position >= static_cast<int>(ItemObjects.size())) return nullptr;
    return ItemObjects[static_cast<size_t>(position)].Get();
}

const InventoryItem* ItemDatabaseObject::FindById(int id) const {
    for (const auto& ref : ItemObjects)
        if (const InventoryItem* definition = ref.Get(); definition && definition->data.Id == id) return definition;
    return nullptr;
}

const InventoryItem* ItemDatabaseObject::FindByIdAndIndex(int id, int index) const {
    // The index compared is the one stored in the definition, not its position in this list, as a
    // partial list can hold it elsewhere.
    for (const auto& ref : ItemObjects)
        if (const InventoryItem* definition = ref.Get();
            definition && definition->data.Id == id && definition->data.index == index)
            return definition;
    return nullptr;
}

}  // namespace Inventory
