/*
 * Registers the robot asset type, which has no logic of its own.
 */
#include "inventory/RobotSO.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Inventory::RobotSO)
