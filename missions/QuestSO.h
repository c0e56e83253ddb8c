#pragma once
// A mission definition, authored data that the game never changes (an asset of the database,
// by id; the id is the definition's name in log lines). A mission is identified by
// (questID, level): two definitions may share a questID at different levels.
#include <string>
#include <vector>

#include "core/KeyValueList.h"
#include "core/StationType.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "inventory/InventoryItem.h"
#include "missions/QuestID.h"
#include "missions/QuestLevel.h"
#include "missions/QuestType.h"

namespace Dialogues {
struct QuestionSO;
}

namespace Missions {

struct QuestSO : engine::Asset {
    QuestID questID = QuestID::None;
    QuestLevel level = QuestLevel::One;
    // Shown in the mission details panel (a sprite of the assets).
    std::string questImage;
    // Localization key of the title.
    std::string questTitle;
    // An authoring note; not shown.
    std::string questDescription;
    // Localization key of the description, shown in the details panel and spoken by the station.
    std::string questTextKey;
    // Checked before a Build mission is carried out; consumed when any mission completes.
    Helpers::KeyValueList<engine::AssetRef<Inventory::InventoryItem>, int> requiredItems;
    // Authoring data; the game logic does not read it.
    std::vector<engine::AssetRef<Inventory::InventoryItem>> requiredTools;
    // The prerequisite mission; unset only for the first mission of the catalogue.
    engine::AssetRef<QuestSO> requiredQuest;
    int points = 0;
    int marvoltites = 0;
    QuestType questType = QuestType::None;
    Managers::StationType deliveryFrom = Managers::StationType::None;
    Managers::StationType deliveryDestination = Managers::StationType::None;
    // The prefab the mission places or spawns: the building, the sample to analyse, the object to plant.
    std::string questObject;
    // The prefab of the mission's area marker (searches, questions, the box), spawned when it opens.
    std::string questArea;
    engine::AssetRef<Dialogues::QuestionSO> question;
    // Shown in the speech bubble of the object that offers the mission.
    std::string infoImage;

    MARVOLT_FIELDS_WITH_BASE(QuestSO, engine::Asset, questID, level, questImage, questTitle, questDescription,
                             questTextKey, requiredItems, requiredTools, requiredQuest, points, marvoltites, questType,
                             deliveryFrom, deliveryDestination, questObject, questArea, question, infoImage)
};

}  // namespace Missions
