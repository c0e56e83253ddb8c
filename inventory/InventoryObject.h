#pragma once
// An inventory container: its slots, its capacity in units and the file it is saved to
// (savePath under the data folder, also its cloud key).
//
// This version holds the settings and the slots with Clear; adding, consuming and the file and
// cloud operations join with the inventory.
#include <string>
#include <vector>

#include "inventory/InterfaceType.h"
#include "inventory/TheInventory.h"

namespace Inventory {

class InventoryObject {
public:
    InventoryObject() = default;
    InventoryObject(std::string path, InterfaceType kind) : savePath(std::move(path)), type(kind) {}

    std::string savePath;
    InterfaceType type = InterfaceType::Inventory;
    int inventorySize = 5;

    const std::vector<InventorySlot>& GetSlots() const { return container_.ItemSlots; }
    // Empties the slots (memory only).
    void Clear() { container_.Clear(); }

private:
    TheInventory container_;
};

}  // namespace Inventory
