#pragma once
// The catalogue of the online levels (authored), in the order the lobby lists them.
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "missions/OnlineQuestSo.h"

namespace Missions {

struct OnlineQuestList : engine::Asset {
    std::vector<engine::AssetRef<OnlineQuestSo>> OnlineQuests;

    MARVOLT_FIELDS_WITH_BASE(OnlineQuestList, engine::Asset, OnlineQuests)
};

}  // namespace Missions
