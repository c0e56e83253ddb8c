/*
 * Reloads the tools container when the tab is selected, then shows its count and updates the list.
 * The load comes first because the count is read from that container, as are the rows of a list
 * with showTools set.
 */
#include "inventory/ui/PlayerToolsTab.h"

#include <fmt/format.h>

#include "engine/data/ComponentRegistry.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/StoreListUI.h"

MARVOLT_COMPONENT(Inventory::PlayerToolsTab)

namespace Inventory {

void PlayerToolsTab::SelectTab(bool isSelected) {
    UI::Tab::SelectTab(isSelected);
    if (!isSelected) return;
    InventoryManager* inventories = StoreListUI::Inventories();
    if (!inventories) return;
    InventoryObject& tools = inventories->playerToolsInventory;
    inventories->Load(tools);
    if (sizeText) sizeText->text = fmt::format("{}/{}", tools.TotalAmount(), tools.inventorySize);
    if (inventoryInterface) inventoryInterface->UpdateSlots();
}

}  // namespace Inventory
