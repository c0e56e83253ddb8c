/*
 * Registers the stationary rover; its empty operations are defined in the class.
 */
#include "gameplay/RoverPlayerChaser.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Gameplay::RoverPlayerChaser)
