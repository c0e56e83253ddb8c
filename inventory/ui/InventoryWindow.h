#pragma once
// The inventory window the HUD's bag button opens: the materials tab (selected whenever the
// window shows) and the bought tools tab.
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "inventory/ui/PlayerItemsTab.h"
#include "inventory/ui/PlayerToolsTab.h"
#include "ui/Window.h"

namespace Inventory {

class InventoryWindow : public UI::Window {
public:
    engine::Ref<PlayerItemsTab> playerItemsTab;
    engine::Ref<PlayerToolsTab> playerToolsTab;
    MARVOLT_FIELDS_WITH_BASE(InventoryWindow, UI::Window, playerItemsTab, playerToolsTab)

    using UI::Window::Show;
    void Show() override;
    // The tab buttons.
    void ShowItemsTab();
    void ShowToolsTab();
    // The close button: the HUD closes the inventory.
    void Close();
};

}  // namespace Inventory
