/*
 * Registers CollectablePack, so that authored groups can be loaded as assets.
 */
#include "inventory/CollectablePack.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Inventory::CollectablePack)
