/*
 * Registers the online level definition with the engine's asset registry.
 */
#include "missions/OnlineQuestSo.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Missions::OnlineQuestSo)
