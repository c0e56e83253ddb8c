#pragma once
// A runtime item record: what the player holds in an inventory slot. Id -1 marks "no item".
// Items are compared by Id (and, where said, index as well).
//
// This version holds the identity fields; the bonuses (buffs) join with the items.
#include <string>

namespace Inventory {

struct Item {
    std::string Name;
    int index = 0;
    int Id = -1;
};

}  // namespace Inventory
