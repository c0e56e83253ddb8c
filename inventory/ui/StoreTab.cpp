/*
 * Lets the base tab switch first and then updates the store's rows, on selection only.
 */
#include "inventory/ui/StoreTab.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Inventory::StoreTab)

namespace Inventory {

void StoreTab::SelectTab(bool isSelected) {
    UI::Tab::SelectTab(isSelected);
    if (isSelected && store) store->UpdateSlots();
}

}  // namespace Inventory
