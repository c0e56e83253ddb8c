/*
 * Folds freshly stored logs into two summary tables and reads them back per account. Add groups
 * the logs in memory first, then InsertRows writes the groups as multi-row upserts. Counts and
 * Activity query only these tables, so their figures are right only if Add runs once for each
 * stored log.
 */
#include "services/web/ActionSummaries.h"

#include <set>
#include <tuple>

namespace web {
namespace {

// Rows per statement: the per-statement cost dominates.
constexpr std::size_t kRowsPerStatement = 64;
// A real value instead of null, because nulls do not match each other in a unique key and ON
// CONFLICT would not find the row to add to.
constexpr std::int64_t kUnknownDay = -1;

// A null column reads as 0; text that is not a number makes std::stoll throw.
std::int64_t ToInt(const std::optional<std::string>& column) { return column ? std::stoll(*column) : 0; }

// Runs "head VALUES (...), (...) tail" for rows of `width` parameters each, in groups.
void InsertRows(SqlDatabase& db, const std::string& head, const std::string& tail, std::size_t width,
                const std::vector<SqlValue>& params) {
    // 70 rows of width 4 become two statements of 64 and 6 rows. Placeholders restart at $1 in
    // each, and the second statement gets parameters 256 to 279. Without parameters nothing is
    // executed.
    const std::size_t rows = params.size() / width;
    for (std::size_t first = 0; first < rows; first += kRowsPerStatement) {
        const std::size_t count = std::min(kRowsPerStatement, rows - first);
        std::string sql = head + " VALUES ";
        for (std::size_t row = 0; row < count; ++row) {
            sql += row ? ", (" : "(";
            for (std::size_t column = 0; column < width; ++column)
                sql += (column ? ", $" : "$") + std::to_string(row * width + column + 1);
            sql += ")";
        }
        sql += " " + tail;
        db.Execute(sql, std::vector<SqlValue>(params.begin() + std::ptrdiff_t(first * width),
                                              params.begin() + std::ptrdiff_t((first + count) * width)));
    }
}

}  // namespace

void ActionSummaries::Add(SqlDatabase& db, const std::vector<Stored>& logs) {
    // Equal keys are merged before the insert, so one statement does not name the same row twice,
    // which PostgreSQL refuses for DO UPDATE. Two logs of one type in the same minute give one
    // count row with 2 and one minute row.
    std::map<std::tuple<std::int64_t, std::string, std::int64_t>, std::int64_t> counts;
    std::set<std::pair<std::int64_t, std::int64_t>> minutes;
    for (const Stored& log : logs) {
        if (!log.accountId) continue;
        const std::int64_t day = log.actionTime ? *log.actionTime / kTicksPerDay : kUnknownDay;
        ++counts[{*log.accountId, log.type, day}];
        if (log.actionTime) minutes.emplace(*log.accountId, *log.actionTime / kTicksPerMinute);
    }
    std::vector<SqlValue> params;
    for (const auto& [key, count] : counts)
        params.insert(params.end(), {std::get<0>(key), std::string_view(std::get<1>(key)), std::get<2>(key), count});
    InsertRows(db, "INSERT INTO action_counts (account_id, type, day, actions)",
               "ON CONFLICT (account_id, type, day) DO UPDATE SET actions = action_counts.actions + excluded.actions", 4,
               params);
    params.clear();
    for (const auto& [account, minute] : minutes) params.insert(params.end(), {account, minute});
    InsertRows(db, "INSERT INTO active_minutes (account_id, minute)", "ON CONFLICT (account_id, minute) DO NOTHING", 2, params);
}

// There is no filter on the day, so logs without a time, kept under day -1, are counted too.
std::map<std::string, std::int64_t> ActionSummaries::Counts(SqlDatabase& db, std::int64_t accountId) {
    auto rows = db.Query("SELECT type, SUM(actions) FROM action_counts WHERE account_id = $1 GROUP BY type", {accountId});
    std::map<std::string, std::int64_t> counts;
    for (const SqlRow& row : rows) counts[row[0].value_or("")] = ToInt(row[1]);
    return counts;
}

// Merges both tables by day; the map returns the days in ascending order. A fromDay of 0 or more
// keeps the row for logs without a time out of the result.
std::vector<DayActivity> ActionSummaries::Activity(SqlDatabase& db, std::int64_t accountId, std::int64_t fromDay) {
    std::map<std::int64_t, DayActivity> days;
    for (const SqlRow& row : db.Query("SELECT day, SUM(actions) FROM action_counts WHERE account_id = $1 AND day >= $2 "
                                      "GROUP BY day",
                                      {accountId, fromDay})) {
        const std::int64_t day = ToInt(row[0]);
        // Replaces the whole entry, minutes included, so this loop has to run before the one that
        // fills in the minutes.
        days[day] = {day, ToInt(row[1]), 0};
    }
    // 1440 minutes. A fromDay of 10 selects minutes from 14400 on, and dividing minute 14500 by
    // 1440 gives day 10 again.
    const std::int64_t minutesPerDay = kTicksPerDay / kTicksPerMinute;
    for (const SqlRow& row : db.Query("SELECT minute / $3 AS day, COUNT(*) FROM active_minutes "
                                      "WHERE account_id = $1 AND minute >= $2 GROUP BY day",
                                      {accountId, fromDay * minutesPerDay, minutesPerDay})) {
        const std::int64_t day = ToInt(row[0]);
        days[day].day = day;
        days[day].activeMinutes = ToInt(row[1]);
    }
    std::vector<DayActivity> out;
    for (const auto& [day, activity] : days) out.push_back(activity);
    return out;
}

}  // namespace web
