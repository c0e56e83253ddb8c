/*
 * Updates the material list and its load gauge when the tab is selected; deselecting redraws
 * nothing. The bar's length is worked out from a stored width and not from its current one, which
 * the previous drawing has already changed.
 */
#include "inventory/ui/PlayerItemsTab.h"

#include <fmt/format.h>

#include "engine/data/ComponentRegistry.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/StoreListUI.h"

MARVOLT_COMPONENT(Inventory::PlayerItemsTab)

namespace Inventory {

void PlayerItemsTab::Start() {
    if (barRect) origBarX = barRect->sizeDelta.x;
}

void PlayerItemsTab::SelectTab(bool isSelected) {
    UI::Tab::SelectTab(isSelected);
    if (!isSelected) return;
    if (barRect && origBarX == 0) origBarX = barRect->sizeDelta.x;  // selected before its first frame
    if (inventoryInterface) inventoryInterface->UpdateSlots();
    DrawGauge();
}

void PlayerItemsTab::DrawGauge() {
    const InventoryManager* inventories = StoreListUI::Inventories();
    if (!inventories) return;
    const int held = inventories->GetTotalItemsInInventory();
    const int capacity = inventories->playerInventory.inventorySize;
    if (sizeText) sizeText->text = fmt::format("{}/{}", held, capacity);
    // With 30 of 120 units held and a stored width of 200, the bar becomes 50 wide. The casts keep
    // the division from being cut to 0, and a capacity of 0 leaves the width as it is.
    if (barRect && capacity > 0) barRect->sizeDelta.x = float(held) / float(capacity) * origBarX;
    if (engine::Transform* empty = transform().Find("Empty")) empty->gameObject().SetActive(held == 0);
    const bool full = held == capacity;
    if (bar) bar->color = full ? dangerColor : okColor;
    for (const engine::Ref<engine::Image>& background : {capacityBG, barBG})
        if (background) background->sprite = full ? bgDanger : bgOK;
}

}  // namespace Inventory
