/*
 * Registers CollectableItem as an asset type that authored data can use.
 */
#include "inventory/CollectableItem.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Inventory::CollectableItem)
