/*
 * Registers a component that holds references and has no behaviour of its own.
 */
#include "inventory/ui/StoreCellsContianer.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Inventory::StoreCellsContianer)
