#pragma once
// One slot of a container: an item and how many units are held (or, in a store listing, its
// price). Saved as {"AllowedItems":[..],"item":{..},"amount":n,"price":n}; the screen that shows
// it and the update callbacks are not saved.
#include <functional>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "inventory/InterfaceType.h"
#include "inventory/Item.h"
#include "inventory/ItemType.h"

namespace Inventory {

struct InventoryItem;
class UserInterface;

struct InventorySlot {
    // Empty: any type.
    std::vector<ItemType> AllowedItems;
    // The screen that shows the slot; its container's database gives the slot's definition.
    engine::Ref<UserInterface> parent;
    std::function<void(InventorySlot&, InterfaceType)> onAfterUpdated;
    std::function<void(InventorySlot&)> onBeforeUpdated;
    Item item;
    int amount = 0;
    int price = 0;

    // No allowed-type limit and no item.
    InventorySlot() { UpdateSlot(Item(), 0, InterfaceType::Inventory); }
    InventorySlot(Item item, int amount, InterfaceType type) { UpdateSlot(std::move(item), amount, type); }

    // Sets the item and, for a store slot, the price, otherwise the amount; the callbacks run
    // before and after.
    void UpdateSlot(Item newItem, int value, InterfaceType type);
    void AddAmount(int value, InterfaceType type) { UpdateSlot(item, amount + value, type); }

    // The definition of the slot's item in the database of the container its screen shows;
    // null without an item (Id < 0), without a screen or when the database has no such item.
    const InventoryItem* GetItemObject() const;
    // The same, matching the definition's index as well.
    const InventoryItem* GetSpecificItemObject() const;
    bool CanPlaceInSlot(const InventoryItem* definition) const;

    MARVOLT_FIELDS(InventorySlot, AllowedItems, item, amount, price)
};

}  // namespace Inventory
