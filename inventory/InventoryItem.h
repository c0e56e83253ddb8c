#pragma once
// An item definition (authored, read-only): the template record, how it looks, whether several
// units share a slot, its kind, from which mission level the store offers it, and its price in
// Marvoltites.
#include <string>

#include "engine/data/Asset.h"
#include "inventory/Item.h"
#include "inventory/ItemType.h"
#include "missions/QuestLevel.h"

namespace Inventory {

struct InventoryItem : engine::Asset {
    Item data;
    // The picture shown in cells (a sprite of the assets).
    std::string uiDisplay;
    // The prefab of the item in the world.
    std::string itemObject;
    bool stackable = false;
    ItemType type = ItemType::BlueRock;
    Missions::QuestLevel level = Missions::QuestLevel::One;
    std::string levelSprite;
    int price = 0;

    // A new record made from this definition (bonuses drawn afresh).
    Item CreateItem() const { return Item(*this); }

    MARVOLT_FIELDS_WITH_BASE(InventoryItem, engine::Asset, data, uiDisplay, itemObject, stackable, type, level,
                             levelSprite, price)
};

}  // namespace Inventory
