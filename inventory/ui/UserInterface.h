#pragma once
// Base of the lists that show a container as rows of item cells: the material list, the tools
// store and the upgrades store. UpdateSlots() rebuilds the rows: the list makes its cells
// (CreateSlots), then every slot is drawn through its update callback, then the list may finish
// (AfterUpdatingSlots: the upgrades store's order lock). A slot shown by a list finds its
// definitions in the database of the container that the list shows.
//
// Rows are made from a prefab under `content` (the list's own object when unset), in the
// container's order, laid out in `columns` columns of rowSize from the top right corner (the
// first row at the right, as Arabic reads). A slot whose item Id is kHiddenItemId is never shown.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "inventory/InterfaceType.h"
#include "inventory/InventorySlot.h"

namespace Inventory {

class InventoryObject;
class ItemCell;

class UserInterface : public engine::Behaviour {
public:
    static constexpr int kHiddenItemId = 101;

    // Where the rows go.
    engine::Ref<engine::GameObject> content;
    engine::Vector2 rowSize{560, 130};
    int columns = 1;
    MARVOLT_FIELDS(UserInterface, content, rowSize, columns)

    // The container shown: the inventory manager's (which lives for the run) or a store listing
    // held by the list itself. Not owned.
    InventoryObject* inventory = nullptr;
    // Each cell made by the last CreateSlots and the slot it shows.
    std::vector<std::pair<engine::Ref<ItemCell>, InventorySlot*>> slotsOnInterface;

    void OnEnable() override { OnListEnabled(); }
    virtual void OnListEnabled() {}
    virtual void UpdateSlots();
    // Each list makes its cells; the base makes none.
    virtual void CreateSlots() {}
    virtual void AfterUpdatingSlots() {}
    // Redraws the slot's cell (an empty slot when the item is gone).
    virtual void OnSlotUpdate(InventorySlot& slot, InterfaceType type);

    static bool IsShown(const InventorySlot& slot);
    // The cell showing a slot, or null.
    ItemCell* CellOf(const InventorySlot& slot) const;

protected:
    // Removes the old rows and forgets their cells.
    void ClearRows();
    // A row from the prefab under `content`, named; null (logged) when the prefab is missing.
    engine::GameObject* MakeRow(const std::string& prefab, const std::string& name);
    // Links a cell and its slot both ways.
    void Link(ItemCell& cell, InventorySlot& slot);
    engine::Transform& Content();

private:
    int rowsMade_ = 0;
    // What a cell whose slot lost its item shows (cells keep the slot they show).
    InventorySlot emptySlot_;
};

}  // namespace Inventory
