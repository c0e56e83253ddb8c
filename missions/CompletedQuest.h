#pragma once
// One completed mission of the record: which mission, at which level, and when (the decimal
// text of a 64-bit binary date in local form, see core/DateTime.h; a negative number).
#include <string>

#include "core/DateTime.h"
#include "engine/data/Reflect.h"
#include "missions/QuestID.h"
#include "missions/QuestLevel.h"

namespace Missions {

struct CompletedQuest {
    QuestID questID = QuestID::None;
    QuestLevel level = QuestLevel::One;
    std::string completedAt;

    CompletedQuest() = default;
    CompletedQuest(QuestID id, QuestLevel lvl, std::string at) : questID(id), level(lvl), completedAt(std::move(at)) {}

    // When it was completed; a text that is not a number is logged and gives the current local time.
    Helpers::DateTime GetCompletedAt() const;

    bool operator==(const CompletedQuest&) const = default;

    MARVOLT_FIELDS(CompletedQuest, questID, level, completedAt)
};

}  // namespace Missions
