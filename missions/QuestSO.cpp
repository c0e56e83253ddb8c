/*
 * Registers the mission definition with the engine's asset registry.
 */
#include "missions/QuestSO.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Missions::QuestSO)
