/*
 * Parses the stored completion text anew at each call, so an unreadable entry logs an error and
 * gives a later time whenever it is asked.
 */
#include "missions/CompletedQuest.h"

#include "engine/log/Debug.h"

namespace Missions {

Helpers::DateTime CompletedQuest::GetCompletedAt() const {
    if (auto parsed = Helpers::DateTime::ParseBinaryText(completedAt)) return *parsed;
    engine::Debug::LogErrorf("The completed mission {} has the time \"{}\", which is not a binary date; using the current time",
                             static_cast<int>(questID), completedAt);
    return Helpers::DateTime::Now();
}

}  // namespace Missions
