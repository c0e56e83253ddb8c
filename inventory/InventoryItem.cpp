/*
 * Registers InventoryItem, so that item definitions can be loaded as assets.
 */
#include "inventory/InventoryItem.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Inventory::InventoryItem)
