#pragma once
// A store's tab of the robot window (the tools store, the upgrades store): selecting it
// rebuilds the store's rows from the balance and what the player owns now.
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "inventory/ui/StoreListUI.h"
#include "ui/Tab.h"

namespace Inventory {

class StoreTab : public UI::Tab {
public:
    engine::Ref<StoreListUI> store;
    MARVOLT_FIELDS(StoreTab, store)

    void SelectTab(bool isSelected) override;
};

}  // namespace Inventory
