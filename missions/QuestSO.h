#pragma once
// A mission definition, authored data that the game never changes (an asset of the database,
// by id). A mission is identified by (questID, level).
//
// This version declares the identity, texts, rewards, kind and delivery stations; the
// picture, template, required-item and prerequisite fields join with the mission catalogue.
#include <string>

#include "core/StationType.h"
#include "engine/data/Asset.h"
#include "missions/QuestID.h"
#include "missions/QuestLevel.h"
#include "missions/QuestType.h"

namespace Missions {

struct QuestSO : engine::Asset {
    QuestID questID = QuestID::None;
    QuestLevel level = QuestLevel::One;
    std::string questTitle;
    std::string questDescription;
    std::string questTextKey;
    int points = 0;
    int marvoltites = 0;
    QuestType questType = QuestType::None;
    Managers::StationType deliveryFrom = Managers::StationType::None;
    Managers::StationType deliveryDestination = Managers::StationType::None;

    MARVOLT_FIELDS_WITH_BASE(QuestSO, engine::Asset, questID, level, questTitle, questDescription, questTextKey, points,
                             marvoltites, questType, deliveryFrom, deliveryDestination)
};

}  // namespace Missions
