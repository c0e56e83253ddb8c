/*
 * Two linear scans of the authored list, each returning a pointer into repeatedQuests, which stays
 * valid only as long as that vector is not changed.
 */
#include "missions/RepeatedQuestList.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Missions::RepeatedQuestList)

namespace Missions {

const RepeatedQuest* RepeatedQuestList::GetNextQuestTime() const {
    const RepeatedQuest* next = nullptr;
    // The strict comparison keeps the earlier of equals: delays of 24, 8 and 8 hours yield the
    // second entry.
    for (const RepeatedQuest& entry : repeatedQuests)
        if (entry.type == RepeatQuestType::Time && (next == nullptr || entry.timeCondition < next->timeCondition))
            next = &entry;
    return next;
}

const RepeatedQuest* RepeatedQuestList::GetNextQuestID(QuestID doneID) const {
    for (const RepeatedQuest& entry : repeatedQuests)
        if (entry.idCondition == doneID) return &entry;
    return nullptr;
}

}  // namespace Missions
