#pragma once
// The mission catalogue (authored): every mission definition in the order that decides which
// mission comes next and in which order newly opened missions are prepared on the planet.
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "missions/QuestSO.h"

namespace Missions {

struct QuestList : engine::Asset {
    std::vector<engine::AssetRef<QuestSO>> quests;

    MARVOLT_FIELDS_WITH_BASE(QuestList, engine::Asset, quests)
};

}  // namespace Missions
