#pragma once
// A collectable placed in the world (authored): what it gives and how many units, its points,
// and whether it comes back after a while. The world object that offers it is the gameplay's.
#include <string>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "inventory/InventoryItem.h"

namespace Inventory {

struct CollectableItem : engine::Asset {
    std::string collectableName;
    engine::AssetRef<InventoryItem> item;
    int count = 1;
    int points = 0;
    bool isReSpawn = false;
    // Hours.
    float reSpawnTime = 0;

    double GetConditionInMilliseconds() const { return double(reSpawnTime) * 60 * 60 * 1000; }

    MARVOLT_FIELDS_WITH_BASE(CollectableItem, engine::Asset, collectableName, item, count, points, isReSpawn, reSpawnTime)
};

}  // namespace Inventory
