#pragma once
// What the portal's page shows of one account, gathered from its stored actions.
#include <cstdint>
#include <string>
#include <vector>

#include "services/web/StorageRecords.h"
#include "services/web/portal/SkillReport.h"

namespace web {

class Storage;
class MissionTitles;

struct DatedLine {
    std::string date;  // "2026-12-30", UTC
    std::string text;  // Arabic
};

struct LearnerOverview {
    static constexpr std::size_t kRecentActions = 20;

    std::string name;
    std::vector<SkillLine> skills;
    // In order of completion, each mission or level once (its first completion).
    std::vector<DatedLine> missions;
    std::vector<DatedLine> onlineLevels;
    std::vector<DayActivity> days;  // of the chart's window
    std::int64_t today = 0;         // days since the year 1
    // Newest first.
    std::vector<DatedLine> recentActions;

    // nowTicks: the service's clock, in the game's ticks.
    static LearnerOverview Gather(Storage& storage, const MissionTitles& titles, const Account& account,
                                  std::int64_t nowTicks);
};

}  // namespace web
