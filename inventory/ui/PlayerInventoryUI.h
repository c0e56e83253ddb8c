#pragma once
// The player's material list in the inventory window: one cell per slot, "x" and the units
// held. Pressing a cell asks (the HUD's yes/no popup, "delete_some") whether to throw some away;
// yes opens a copy of the counting window under the HUD for that cell. With showTools it lists
// the player's tools instead, which are kept, not thrown away.
#include <string>

#include "engine/data/Reflect.h"
#include "inventory/ui/UserInterface.h"

namespace Inventory {

class PlayerInventoryUI : public UserInterface {
public:
    // The prefab of one row (an ItemCell) and of the counting window (a CountPrompt).
    std::string cellTemplate;
    std::string countWindow;
    bool showTools = false;
    MARVOLT_FIELDS_WITH_BASE(PlayerInventoryUI, UserInterface, cellTemplate, countWindow, showTools)

    // Shows the inventory manager's material (or tools) container.
    void Awake() override;
    void CreateSlots() override;
    void AskToThrowAway(ItemCell& cell);
    void OpenCountWindow(ItemCell& cell);
};

}  // namespace Inventory
