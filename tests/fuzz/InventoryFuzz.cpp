// An inventory file (player_inventory.save and its two neighbours) read as the containers read
// it; what reads must write and read back to the same text.
#include "engine/data/Json.h"
#include "inventory/TheInventory.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    Inventory::TheInventory inventory;
    if (!engine::FromJsonText(fuzzing::Text(data, size), inventory, nullptr, {.strict = true})) return 0;
    const std::string written = engine::ToJsonText(inventory);
    Inventory::TheInventory again;
    if (!engine::FromJsonText(written, again, nullptr, {.strict = true})) std::abort();
    fuzzing::RequireSameText(written, engine::ToJsonText(again));
    return 0;
}
