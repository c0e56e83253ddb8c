#include "engine/graphics/Renderable.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(engine::Renderable)
