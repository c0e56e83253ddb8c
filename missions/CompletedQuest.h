#pragma once
// One completed mission of the record: which mission, at which level, and when (the decimal
// text of a 64-bit binary date in local form, see core/DateTime.h).
#include <string>

#include "missions/QuestID.h"
#include "missions/QuestLevel.h"

namespace Missions {

struct CompletedQuest {
    QuestID questID = QuestID::None;
    QuestLevel level = QuestLevel::One;
    std::string completedAt;

    CompletedQuest() = default;
    CompletedQuest(QuestID id, QuestLevel lvl, std::string at) : questID(id), level(lvl), completedAt(std::move(at)) {}

    bool operator==(const CompletedQuest&) const = default;
};

}  // namespace Missions
