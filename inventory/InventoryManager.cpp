#include "inventory/InventoryManager.h"

#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Inventory::InventoryManager)

namespace Inventory {

void InventoryManager::Start() { Managers::SaveLoad::inventoryManager = this; }

}  // namespace Inventory
