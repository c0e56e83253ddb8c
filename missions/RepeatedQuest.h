#pragma once
// A mission that comes back (authored): the mission, and either the hours after its last
// completion (Time) or the mission whose completion brings it back (Quest).
#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "missions/QuestID.h"
#include "missions/QuestSO.h"
#include "missions/RepeatQuestType.h"

namespace Missions {

struct RepeatedQuest {
    engine::AssetRef<QuestSO> quest;
    RepeatQuestType type = RepeatQuestType::Time;
    // Hours, for Time.
    float timeCondition = 0;
    // For Quest.
    QuestID idCondition = QuestID::None;

    double GetConditionInMilliseconds() const { return double(timeCondition) * 60 * 60 * 1000; }

    MARVOLT_FIELDS(RepeatedQuest, quest, type, timeCondition, idCondition)
};

}  // namespace Missions
