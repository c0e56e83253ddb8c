/*
 * Registers the online level catalogue with the engine's asset registry.
 */
#include "missions/OnlineQuestList.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Missions::OnlineQuestList)
