/*
 * Lists one of the player's containers as rows and starts the throwing away of units. Awake picks
 * the container and CreateSlots rebuilds the rows. A press on a material row then goes through
 * AskToThrowAway and, after a yes, OpenCountWindow, which hands the cell to a newly made window.
 * Callbacks join these steps, so each one holds references and checks them before going on.
 */
#include "inventory/ui/PlayerInventoryUI.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventorySlot.h"
#include "inventory/ui/CountPrompt.h"
#include "inventory/ui/ItemCell.h"
#include "inventory/ui/StoreListUI.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Inventory::PlayerInventoryUI)

namespace Inventory {

void PlayerInventoryUI::Awake() {
    // The container is chosen once, here; changing showTools later would not swap it.
    if (InventoryManager* inventories = StoreListUI::Inventories())
        inventory = showTools ? &inventories->playerToolsInventory : &inventories->playerInventory;
}

void PlayerInventoryUI::CreateSlots() {
    ClearRows();
    // Tested after ClearRows, so a list without a container ends up empty instead of keeping old
    // rows.
    if (!inventory) return;
    for (InventorySlot& slot : inventory->GetSlots()) {
        if (!IsShown(slot)) continue;
        engine::GameObject* row = MakeRow(cellTemplate, "Item Slot " + slot.item.Name);
        ItemCell* cell = row ? row->GetComponent<ItemCell>() : nullptr;
        if (!cell) continue;
        Link(*cell, slot);
        if (showTools) {  // tools are kept: no throwing away
            // The button is hidden and click stays unset, so a tool row has no way into the
            // question below.
            if (cell->btn) cell->btn->gameObject().SetActive(false);
            continue;
        }
        cell->click = [self = engine::Ref<PlayerInventoryUI>(this), at = engine::Ref<ItemCell>(cell)] {
            if (self && at) self->AskToThrowAway(*at);
        };
    }
    engine::Debug::Logf("Inventory: {} of {} units", inventory->TotalAmount(), inventory->inventorySize);
}

void PlayerInventoryUI::AskToThrowAway(ItemCell& cell) {
    Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get();
    if (!hud) return;
    hud->ShowQuestionPopup(
        "delete_some",
        [self = engine::Ref<PlayerInventoryUI>(this), at = engine::Ref<ItemCell>(&cell)] {
            // The rows may have been rebuilt by the time the answer comes; if the cell is gone, no
            // window opens.
            if (self && at) self->OpenCountWindow(*at);
        },
        [] {});
}

void PlayerInventoryUI::OpenCountWindow(ItemCell& cell) {
    Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get();
    if (!hud) return;
    if (countWindow.empty()) {
        engine::Debug::LogWarningf("The material list {} has no counting window; nothing is thrown away", gameObject().name);
        return;
    }
    engine::GameObject* window = engine::Instantiate(countWindow, &hud->transform());
    if (!window) {
        engine::Debug::LogErrorf("The counting window \"{}\" cannot be made; nothing is thrown away", countWindow);
        return;
    }
    // Placed after being parented, so the copy sits at the HUD's own position with a local scale
    // of 1, whatever the prefab holds.
    window->transform().SetPosition(hud->transform().position());
    window->transform().SetLocalScale({1, 1, 1});
    // CountPrompt is a plain interface and not an engine component, so it is found by casting each
    // component in turn. The first one that implements it gets the cell, and the search ends.
    for (engine::Component* component : window->GetComponents<engine::Component>())
        if (auto* prompt = dynamic_cast<CountPrompt*>(component)) {
            prompt->SetupWindow(cell);
            return;
        }
    engine::Debug::LogErrorf("The counting window \"{}\" cannot count items", countWindow);
}

}  // namespace Inventory
