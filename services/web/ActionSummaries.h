#pragma once
// Running totals of the stored action logs per account, kept in the same transaction as the
// logs themselves, so that the score and the parents' portal read a few hundred rows instead of
// every log of a long-played account:
//   action_counts   (account, type, day) -> number of actions; day -1 for a log without a time
//   active_minutes  (account, minute) for every clock minute with an action logged
// Days and minutes are counted in the game's ticks (100 ns since the year 1, UTC), by the log's
// own time. Logs credited to no account are not summed.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/web/SqlDatabase.h"
#include "services/web/StorageRecords.h"

namespace web {

class ActionSummaries {
public:
    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;
    static constexpr std::int64_t kTicksPerMinute = 600'000'000;

    // One stored log as the totals need it.
    struct Stored {
        std::optional<std::int64_t> accountId;
        std::string type;
        std::optional<std::int64_t> actionTime;
    };

    // Adds the logs just stored; run inside their transaction.
    static void Add(SqlDatabase& db, const std::vector<Stored>& logs);
    // Number of stored actions of each type.
    static std::map<std::string, std::int64_t> Counts(SqlDatabase& db, std::int64_t accountId);
    // Per day from fromDay on (days since the year 1), the days with an action logged with its time.
    static std::vector<DayActivity> Activity(SqlDatabase& db, std::int64_t accountId, std::int64_t fromDay);
};

}  // namespace web
