/*
 * Registers the level 5 counter as a component; Level3Manager does the counting.
 */
#include "multiplayer/levels/Level5Manager.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Gameplay::Level5Manager)
