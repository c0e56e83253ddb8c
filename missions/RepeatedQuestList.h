#pragma once
// The missions that come back after they are done (authored), in order.
#include <vector>

#include "engine/data/Asset.h"
#include "missions/RepeatedQuest.h"

namespace Missions {

struct RepeatedQuestList : engine::Asset {
    std::vector<RepeatedQuest> repeatedQuests;

    // The Time entry with the smallest timeCondition, the first of equals; null when there is
    // none. Quest entries are not looked at: their timeCondition means nothing, and one left at
    // 0 would otherwise hide every time entry from the time check.
    const RepeatedQuest* GetNextQuestTime() const;
    // The first entry whose idCondition is the given id (whatever its type), or null.
    const RepeatedQuest* GetNextQuestID(QuestID doneID) const;

    MARVOLT_FIELDS_WITH_BASE(RepeatedQuestList, engine::Asset, repeatedQuests)
};

}  // namespace Missions
