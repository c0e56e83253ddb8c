#pragma once
// One level of the upgrades store: its title ("مستوى " and the level) and its two cells.
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "inventory/ui/ItemCell.h"

namespace Inventory {

class StoreCellsContianer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<ItemCell> cell1;
    engine::Ref<ItemCell> cell2;
    MARVOLT_FIELDS(StoreCellsContianer, titleText, cell1, cell2)
};

}  // namespace Inventory
