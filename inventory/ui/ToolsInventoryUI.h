#pragma once
// The tools store, a tab of the robot window. Its listing is read from its own file and, when
// that holds nothing, filled from its database and written locally. A tool the player owns
// (same Id and index in the tools container) is drawn bought and has no purchase action.
#include <string>

#include "engine/data/Reflect.h"
#include "inventory/ui/StoreListUI.h"

namespace Inventory {

class ToolsInventoryUI : public StoreListUI {
public:
    // The prefab of one row (an ItemCell).
    std::string cellTemplate;
    MARVOLT_FIELDS_WITH_BASE(ToolsInventoryUI, StoreListUI, cellTemplate)

    void CreateSlots() override;
    // Buys the tool of the cell when the balance reaches its price.
    void Purchase(ItemCell& cell);

protected:
    // Read from its file; filled from the database (and written) when the file holds nothing.
    void PrepareListing() override;
};

}  // namespace Inventory
