#pragma once
// The upgrades store, a tab of the robot window: batteries and bags sold in levels, two to a
// row titled "مستوى " and the level. The listing is filled afresh from its database every start.
// Each upgrade can only be bought after the next smaller one of its kind (by the value of its
// first bonus): until then its cell is locked.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "inventory/Attributes.h"
#include "inventory/ui/StoreListUI.h"

namespace Inventory {

class UpgradesInventoryUI : public StoreListUI {
public:
    static constexpr std::string_view kLevelTitle = "مستوى ";

    // The prefab of one level row (a StoreCellsContianer).
    std::string cellsContianer;
    MARVOLT_FIELDS_WITH_BASE(UpgradesInventoryUI, StoreListUI, cellsContianer)

    void CreateSlots() override;
    // The order lock, for the batteries and for the bags.
    void AfterUpdatingSlots() override;
    // Buys the upgrade of the cell when it may be bought and the balance reaches its price.
    void Purchase(ItemCell& cell);

protected:
    // Filled afresh from the database.
    void PrepareListing() override { FillFromDatabase(); }

private:
    void SetUpCell(ItemCell& cell, InventorySlot& slot, int balance);
    void LockBehindSmaller(Attributes kind);
};

}  // namespace Inventory
