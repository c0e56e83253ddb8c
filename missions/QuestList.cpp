/*
 * Registers the mission catalogue with the engine's asset registry.
 */
#include "missions/QuestList.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Missions::QuestList)
