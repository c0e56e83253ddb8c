/*
 * Builds a held item from its authored definition, with bonuses of its own.
 */
#include "inventory/Item.h"

#include "inventory/InventoryItem.h"

namespace Inventory {

Item::Item(const InventoryItem& definition)
    : Name(definition.data.Name), index(definition.data.index), Id(definition.data.Id) {
    buffs.reserve(definition.data.buffs.size());
    for (const ItemBuff& bonus : definition.data.buffs) {
        // The constructor takes only the bounds and draws the value, so stat is copied separately.
        ItemBuff buff(bonus.Min(), bonus.Max());
        buff.stat = bonus.stat;
        buffs.push_back(buff);
    }
}

}  // namespace Inventory
