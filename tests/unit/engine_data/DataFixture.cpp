/*
 * Holds the one shared list that OrderProbe's Awake appends to, and registers the fixture's
 * components and named methods with the engine.
 */
#include "DataFixture.h"

#include "engine/data/ComponentRegistry.h"

namespace data_test {

std::vector<std::string>& AwakeOrder() {
    static std::vector<std::string> order;
    return order;
}

MARVOLT_COMPONENT(OrderProbe)
MARVOLT_COMPONENT(data_test::Counter)
MARVOLT_COMPONENT(Clicker)
MARVOLT_COMPONENT(Linker)
MARVOLT_COMPONENT(Typed)
MARVOLT_COMPONENT(Weight)
MARVOLT_METHODS(data_test::Counter, Bump)
MARVOLT_METHODS(CounterBase, Reset)

}  // namespace data_test
