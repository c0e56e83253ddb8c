#pragma once
// What the material list asks of the window that chooses how many units of an item to throw
// away (the counting window): set itself up for the pressed cell. The window ends by removing
// the units through InventoryManager::RemoveItems.
namespace Inventory {

class ItemCell;

class CountPrompt {
public:
    virtual ~CountPrompt() = default;
    virtual void SetupWindow(ItemCell& cell) = 0;
};

}  // namespace Inventory
