/*
 * Registers the Text label, whose data the header declares, as a component.
 */
#include "engine/ui/Text.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

MARVOLT_COMPONENT(Text)

}  // namespace engine
