#pragma once
// An inventory container: its slots, its capacity in units and the file it is saved to
// (savePath under the data folder, also its key in the cloud save).
//
// The settings (savePath, database, type, starting inventorySize) are authored, one asset per
// container in assets/data/inventory; the live container is a copy held by its owner (the
// inventory manager holds the player's three for the whole run, a store screen its listing).
//
// File form (plain JSON, not scrambled):
//   {"ItemSlots":[{"AllowedItems":[],"item":{"Name":"..","index":0,"Id":0,"buffs":[{"stat":2,
//     "value":100,"min":100,"max":100}]},"amount":3,"price":0}, ...]}
// A store container keeps each slot's price where the others keep the amount. Files are written
// and read through Managers::SaveFile (atomic writes, one size limit, damaged files kept aside).
// A missing file leaves the container empty; a damaged one (not JSON, not this form, a value of
// the wrong type or out of range) leaves it empty with the warning "Error parsing loaded data".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "inventory/InterfaceType.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/TheInventory.h"

namespace Inventory {

class InventoryObject : public engine::Asset {
public:
    InventoryObject() = default;
    InventoryObject(std::string path, InterfaceType kind) : savePath(std::move(path)), type(kind) {}

    std::string savePath;
    engine::AssetRef<ItemDatabaseObject> database;
    InterfaceType type = InterfaceType::Inventory;
    int inventorySize = 5;

    std::vector<InventorySlot>& GetSlots() { return container_.ItemSlots; }
    const std::vector<InventorySlot>& GetSlots() const { return container_.ItemSlots; }
    const TheInventory& Container() const { return container_; }

    // With checkCount, refused (false) when the units already held reach the capacity; an
    // addition that starts below it is taken whole. A stackable item already held grows its
    // slot; anything else gets a new slot.
    bool AddItem(const Item& item, int amount, bool checkCount);
    InventorySlot* FindItemOnInventory(const Item& item);
    InventorySlot* FindSpecificItemOnInventory(const Item& item);
    bool IsItemInInventory(const Item& item) const;
    // Uses up mission materials: logs "ConsumeItem" once per unit; tools (DigTool, Hammer) stay.
    void ConsumeItem(const InventoryItem& definition, int amount);
    // Throws items away: logs "DeleteItem" once per unit, then removes them (tools too).
    void DeleteItems(const Item& item, int amount);
    // The units held, over all slots.
    int TotalAmount() const;
    // Sets the capacity and reloads the slots from the file (unsaved changes are dropped).
    void SetInventorySize(int size);

    // Writes the file; with saveToCloud also sends the same text under savePath. onDone gets
    // false when the file could not be written (the old one stays) or the send failed.
    void SaveData(bool saveToCloud, std::function<void(bool)> onDone = nullptr);
    void LoadData();
    void LoadData(std::string_view json);
    // The file form of the slots.
    std::string SerializeData() const;
    // Empties the slots (memory only).
    void Clear() { container_.Clear(); }

    MARVOLT_FIELDS_WITH_BASE(InventoryObject, engine::Asset, savePath, database, type, inventorySize)

private:
    bool IsStackable(const Item& item) const;
    // Takes amount units of the item (by Id) from its slots, oldest first; see the .cpp.
    void RemoveUnits(int id, int amount);
    // Replaces the slots with those of the text; false (logged, slots empty) if it is not the form.
    bool ReadSlots(std::string_view json);

    TheInventory container_;
};

}  // namespace Inventory
