/*
 * Registers the level 5 fuse as a component; Level3Interactive supplies its behaviour.
 */
#include "multiplayer/levels/Level5Interactive.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Gameplay::Level5Interactive)
