/*
 * Switches an inventory window between two tabs. Opening it and pressing either tab button follow
 * one order: the other tab is deselected, then the wanted one is selected, which also refreshes
 * its contents. Closing is left to the HUD.
 */
#include "inventory/ui/InventoryWindow.h"

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Inventory::InventoryWindow)
MARVOLT_METHODS(Inventory::InventoryWindow, ShowItemsTab, ShowToolsTab, Close)

namespace Inventory {

void InventoryWindow::Show() {
    UI::Window::Show();
    // Selects the tab directly instead of through ShowItemsTab, so that opening the window plays
    // no Click cue here.
    if (playerToolsTab) playerToolsTab->SelectTab(false);
    if (playerItemsTab) playerItemsTab->SelectTab(true);
}

void InventoryWindow::ShowItemsTab() {
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    if (playerToolsTab) playerToolsTab->SelectTab(false);
    if (playerItemsTab) playerItemsTab->SelectTab(true);
}

void InventoryWindow::ShowToolsTab() {
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    if (playerItemsTab) playerItemsTab->SelectTab(false);
    if (playerToolsTab) playerToolsTab->SelectTab(true);
}

}  // namespace Inventory

namespace Inventory {

void InventoryWindow::Close() {
    if (Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get()) hud->ShowInventory(false);
}

}  // namespace Inventory
