#pragma once
// An online level definition (authored): which level, its display name and picture, the puzzle
// prefab the room's host spawns for it (may be empty), the deliveries that complete a delivery
// level, and its rewards.
#include <string>

#include "engine/data/Asset.h"
#include "missions/OnlineID.h"

namespace Missions {

struct OnlineQuestSo : engine::Asset {
    Missions::OnlineID OnlineID = Missions::OnlineID::None;
    std::string name;
    std::string image;
    std::string gameobject;
    int TotalDeliverCount = 0;
    int points = 0;
    int marvoltites = 0;

    MARVOLT_FIELDS_WITH_BASE(OnlineQuestSo, engine::Asset, OnlineID, name, image, gameobject, TotalDeliverCount, points,
                             marvoltites)
};

}  // namespace Missions
