/*
 * Writes a slot's contents and finds the definition behind its item. Every change of contents here
 * goes through UpdateSlot, which brackets it with the two callbacks, while the lookups go from the
 * slot's screen to its container's database, so a slot that no screen shows has no definition.
 */
#include "inventory/InventorySlot.h"

#include <algorithm>

#include "inventory/InventoryObject.h"
#include "inventory/ui/UserInterface.h"

namespace Inventory {
namespace {

const ItemDatabaseObject* DatabaseShownBy(const engine::Ref<UserInterface>& parent) {
    if (!parent || parent->inventory == nullptr) return nullptr;
    return parent->inventory->database.Get();
}

}  // namespace

// newItem is taken by value, so AddAmount can pass the slot's own item.
void InventorySlot::UpdateSlot(Item newItem, int value, InterfaceType type) {
    if (onBeforeUpdated) onBeforeUpdated(*this);
    item = std::move(newItem);
    // Only one number changes: a store update leaves amount as it was.
    if (type == InterfaceType::Store)
        price = value;
    else
        amount = value;
    if (onAfterUpdated) onAfterUpdated(*this, type);
}

const InventoryItem* InventorySlot::GetItemObject() const {
    if (item.Id < 0) return nullptr;
    const ItemDatabaseObject* database = DatabaseShownBy(parent);
    return database ? database->FindById(item.Id) : nullptr;
}

const InventoryItem* InventorySlot::GetSpecificItemObject() const {
    if (item.Id < 0) return nullptr;
    const ItemDatabaseObject* database = DatabaseShownBy(parent);
    return database ? database->FindByIdAndIndex(item.Id, item.index) : nullptr;
}

bool InventorySlot::CanPlaceInSlot(const InventoryItem* definition) const {
    // A null definition or a negative Id means no item, which fits even a restricted slot.
    if (AllowedItems.empty() || definition == nullptr || definition->data.Id < 0) return true;
    return std::find(AllowedItems.begin(), AllowedItems.end(), definition->type) != AllowedItems.end();
}

}  // namespace Inventory
