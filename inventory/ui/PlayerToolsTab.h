#pragma once
// The tools tab of the inventory window: the tools the player has bought, read again from
// their file, and "{held}/{capacity}" of the tools container.
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "inventory/ui/PlayerInventoryUI.h"
#include "ui/Tab.h"

namespace Inventory {

class PlayerToolsTab : public UI::Tab {
public:
    engine::Ref<engine::Text> sizeText;
    engine::Ref<PlayerInventoryUI> inventoryInterface;
    MARVOLT_FIELDS(PlayerToolsTab, sizeText, inventoryInterface)

    void SelectTab(bool isSelected) override;
};

}  // namespace Inventory
