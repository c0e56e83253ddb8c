#pragma once
// A group of collectables placed together (authored), coming back together when isReSpawn.
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "inventory/CollectableItem.h"

namespace Inventory {

struct CollectablePack : engine::Asset {
    std::vector<engine::AssetRef<CollectableItem>> items;
    bool isReSpawn = false;
    // Hours.
    float reSpawnTime = 0;

    MARVOLT_FIELDS_WITH_BASE(CollectablePack, engine::Asset, items, isReSpawn, reSpawnTime)
};

}  // namespace Inventory
