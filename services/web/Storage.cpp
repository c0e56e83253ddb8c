/*
 * Each public operation locks mutex_, which gives its thread a connection of the pool, runs its
 * statements through db_ and turns the text columns of the result into records. The private
 * helpers that use db_ take no lock themselves, so they must be called with it held. Credit for
 * logged actions runs through two tables: devices has a device's present account, device_sessions
 * the history of its changes. BindDevice and EndSession write to both, and the insert behind
 * AppendLogs looks up the right account for each record. The accounts the database returns then
 * feed the running totals of ActionSummaries in the same transaction.
 */
#include "services/web/Storage.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "services/web/ActionSummaries.h"
#include "services/web/PostgresDatabase.h"
#include "services/web/SchemaMigrations.h"
#include "services/web/SqlTransaction.h"
#include "services/web/SqliteDatabase.h"

namespace web {
namespace {

// Seconds by the service's clock, for created_at, bound_at, updated_at and received_at. The times
// that come from devices (since, action_time, request_time) are ticks, so the two must not be
// compared.
std::int64_t Now() { return std::int64_t(std::time(nullptr)); }

// NULL reads as 0, so this suits columns where the two need no telling apart. Text that is not a
// number makes std::stoll throw.
std::int64_t ToInt(const std::optional<std::string>& column) { return column ? std::stoll(*column) : 0; }

// Keeps NULL apart from 0: a NULL account_id means that nobody is credited, a NULL action_time
// that the record had no time of its own.
std::optional<std::int64_t> ToOptionalInt(const std::optional<std::string>& column) {
    if (!column) return std::nullopt;
    return std::stoll(*column);
}

// A row of (id, login, name, password_hash).
Account AccountFromRow(const SqlRow& row) {
    return Account{ToInt(row[0]), row[1].value_or(""), row[2].value_or(""), row[3].value_or("")};
}

// The counterpart of ToOptionalInt for parameters: no value becomes nullptr, the SQL NULL that the
// CASE in InsertLogsSql tests for.
SqlValue OptionalValue(const std::optional<std::int64_t>& value) {
    if (!value) return nullptr;
    return *value;
}

// A braced list would have to copy its elements, which a unique_ptr does not allow, so the vector
// is filled by a move.
std::vector<std::unique_ptr<SqlDatabase>> One(std::unique_ptr<SqlDatabase> db) {
    std::vector<std::unique_ptr<SqlDatabase>> connections;
    connections.push_back(std::move(db));
    return connections;
}

}  // namespace

Storage::Storage(std::unique_ptr<SqlDatabase> db) : Storage(One(std::move(db))) {}

Storage::Storage(std::vector<std::unique_ptr<SqlDatabase>> connections) : pool_(std::move(connections)) {
    // db_ stands for the connection this thread holds, so the lock is needed even here, where no
    // other thread knows the object yet.
    std::lock_guard lock(mutex_);
    SchemaMigrations::Apply(*db_);
    // Made up front: with a pool, several threads may insert at once.
    for (std::size_t rows = 1; rows <= kRowsPerInsert; ++rows) InsertLogsSql(rows);
}

bool Storage::IsPostgresUrl(const std::string& location) {
    return location.rfind("postgres://", 0) == 0 || location.rfind("postgresql://", 0) == 0;
}

std::unique_ptr<Storage> Storage::Open(const std::string& location, std::size_t postgresConnections) {
    if (IsPostgresUrl(location)) {
        std::vector<std::unique_ptr<SqlDatabase>> connections;
        // A count of 0 still opens one connection, because the pool's constructor needs at least
        // one.
        for (std::size_t i = 0; i < std::max<std::size_t>(postgresConnections, 1); ++i)
            connections.push_back(std::make_unique<PostgresDatabase>(location));
        return std::make_unique<Storage>(std::move(connections));
    }
    return std::make_unique<Storage>(std::make_unique<SqliteDatabase>(location, /*backgroundCheckpoints=*/true));
}

std::optional<std::int64_t> Storage::CreateAccount(const std::string& login, const std::string& name,
                                                   const std::string& passwordHash) {
    std::lock_guard lock(mutex_);
    // With DO NOTHING a taken login returns no row instead of raising an error, so the check and
    // the insert are one step and two simultaneous sign-ups cannot both succeed.
    auto rows = db_->Query(
        "INSERT INTO accounts (login, name, password_hash, created_at) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (login) DO NOTHING RETURNING id",
        {login, name, passwordHash, Now()});
    if (rows.empty()) return std::nullopt;
    return ToInt(rows[0][0]);
}

// The login goes into the comparison as given; a caller has to pass it in the same normalised form
// in which it was stored.
std::optional<Account> Storage::FindAccount(const std::string& login) {
    std::lock_guard lock(mutex_);
    auto rows = db_->Query("SELECT id, login, name, password_hash FROM accounts WHERE login = $1", {login});
    if (rows.empty()) return std::nullopt;
    return AccountFromRow(rows[0]);
}

void Storage::BindDevice(const std::string& device, std::int64_t accountId, std::int64_t since) {
    std::lock_guard lock(mutex_);
    // Both rows must change together: records without an action time are credited from devices,
    // those with one from device_sessions.
    SqlTransaction transaction(*db_);
    db_->Execute(
        "INSERT INTO devices (device, account_id, bound_at) VALUES ($1, $2, $3) "
        "ON CONFLICT (device) DO UPDATE SET account_id = excluded.account_id, bound_at = excluded.bound_at",
        {device, accountId, Now()});
    StartSession(device, accountId, since);
    transaction.Commit();
}

// Sessions have no end column. One lasts until the device's next row takes over, so signing out is
// also a new row, with a null account. Of two rows with the same since, the one inserted later
// wins, by its higher id.
void Storage::StartSession(const std::string& device, SqlValue accountId, std::int64_t since) {
    db_->Execute("INSERT INTO device_sessions (device, account_id, since) VALUES ($1, $2, $3)", {device, accountId, since});
}

std::optional<std::int64_t> Storage::AccountOfDevice(const std::string& device) {
    std::lock_guard lock(mutex_);
    auto rows = db_->Query("SELECT account_id FROM devices WHERE device = $1", {device});
    if (rows.empty()) return std::nullopt;
    return ToOptionalInt(rows[0][0]);
}

void Storage::PutSave(std::int64_t accountId, const std::string& key, const std::string& data) {
    std::lock_guard lock(mutex_);
    db_->Execute(
        "INSERT INTO saves (account_id, key, data, updated_at) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (account_id, key) DO UPDATE SET data = excluded.data, updated_at = excluded.updated_at",
        {accountId, key, data, Now()});
}

std::vector<SaveEntry> Storage::Saves(std::int64_t accountId) {
    std::lock_guard lock(mutex_);
    return SaveEntries(db_->Query("SELECT key, data FROM saves WHERE account_id = $1", {accountId}), 0);
}

std::optional<std::vector<SaveEntry>> Storage::SavesOfDevice(const std::string& device) {
    std::lock_guard lock(mutex_);
    // One statement: a round trip to the server is most of what a small request costs.
    auto rows = db_->Query(
        "SELECT devices.account_id, saves.key, saves.data FROM devices "
        "LEFT JOIN saves ON saves.account_id = devices.account_id WHERE devices.device = $1",
        {device});
    // The LEFT JOIN yields at least one row for a device that has a binding, so an empty result
    // means there is none.
    if (rows.empty()) return std::nullopt;
    // An account without saves comes as one row without a key.
    if (!rows[0][1]) return std::vector<SaveEntry>{};
    // Column 0 is the account id here, so the key is in column 1 and its data in column 2.
    return SaveEntries(std::move(rows), 1);
}

// Takes the rows by value so that the texts, which can be large, are moved out and not copied. In
// byte order "B" (0x42) comes before "a" (0x61).
std::vector<SaveEntry> Storage::SaveEntries(std::vector<SqlRow> rows, std::size_t keyColumn) {
    std::vector<SaveEntry> entries;
    entries.reserve(rows.size());
    for (SqlRow& row : rows)
        entries.push_back({std::move(row[keyColumn]).value_or(""), std::move(row[keyColumn + 1]).value_or("")});
    // Sorted here by bytes: the databases' own orders depend on their collation settings.
    std::sort(entries.begin(), entries.end(), [](const SaveEntry& a, const SaveEntry& b) { return a.key < b.key; });
    return entries;
}

void Storage::AppendLogs(const std::vector<ActionLogRecord>& logs) {
    std::lock_guard lock(mutex_);
    SqlTransaction transaction(*db_);
    const std::int64_t now = Now();
    // Collected over all groups, so that the totals are updated once per batch.
    std::vector<ActionSummaries::Stored> stored;
    stored.reserve(logs.size());
    std::size_t start = 0;
    // With 70 records of which logs[40] ends its session, the groups are [0, 32), [32, 41) and
    // [41, 70). The test end == start takes the first record of a group without looking at the one
    // before it, which belongs to the previous group or, at 0, does not exist. Each group
    // therefore has at least one record, and logs[end - 1] is valid below.
    while (start < logs.size()) {
        // Rows go in groups of up to kRowsPerInsert, one statement each; a group ends at a record
        // that ends its session, so that the device is unbound after that record and before the next.
        std::size_t end = start;
        while (end < logs.size() && end - start < kRowsPerInsert && (end == start || !logs[end - 1].endsSession)) ++end;
        InsertLogs(logs, start, end, now, stored);
        if (logs[end - 1].endsSession) EndSession(logs[end - 1]);
        start = end;
    }
    // Inside the transaction, so that rows and totals are committed together or not at all.
    ActionSummaries::Add(*db_, stored);
    transaction.Commit();
}

// Runs after the record itself was inserted, which is why a sign-out still counts for the account
// it leaves. A record that arrives later with a time at or after this one finds the null session
// and is credited to nobody.
void Storage::EndSession(const ActionLogRecord& log) {
    db_->Execute("DELETE FROM devices WHERE device = $1", {log.device});
    StartSession(log.device, nullptr, log.actionTime.value_or(log.requestTime));
}

void Storage::InsertLogs(const std::vector<ActionLogRecord>& logs, std::size_t begin, std::size_t end,
                         std::int64_t now, std::vector<ActionSummaries::Stored>& stored) {
    std::vector<SqlValue> params;
    params.reserve((end - begin) * kParamsPerLog);
    for (std::size_t i = begin; i < end; ++i) {
        const ActionLogRecord& log = logs[i];
        // These seven values are $1 to $7 of the row's group in InsertLogsSql; the order here and
        // the numbers there must change together, along with kParamsPerLog.
        params.insert(params.end(), {log.device, log.type, log.data, OptionalValue(log.actionTime), log.requestTime,
                                     std::int64_t(log.bulk ? 1 : 0), now});
    }
    // The account each row was credited to is decided by the statement; the totals need it.
    for (const SqlRow& row : db_->Query(InsertLogsSql(end - begin), params))
        stored.push_back({ToOptionalInt(row[0]), row[1].value_or(""), ToOptionalInt(row[2])});
}

// Builds the insert for a given number of rows, or returns the stored text. If a device signed in
// to account 7 at tick 100 and signed out at 200, a record of tick 150 gets 7, while those of 50
// and 250 get NULL: the first finds no session, the second one without an account.
const std::string& Storage::InsertLogsSql(std::size_t rows) {
    // rows must be from 1 to kRowsPerInsert; 0 would wrap round to an index far outside the array.
    std::string& sql = insertLogsSql_[rows - 1];
    if (!sql.empty()) return sql;
    sql = "INSERT INTO action_logs (account_id, device, type, data, action_time, request_time, bulk, received_at) VALUES ";
    for (std::size_t row = 0; row < rows; ++row) {
        std::size_t p = row * kParamsPerLog;
        // Numbers the parameters across rows: in the second row p is 7, so n(1) is "$8" and n(7)
        // is "$14".
        auto n = [&](std::size_t k) { return fmt::format("${}", p + k); };
        // The session of the device at the record's own time; without one, the device's binding now.
        const std::string account = "CASE WHEN CAST(" + n(4) + " AS BIGINT) IS NULL THEN (SELECT account_id FROM devices WHERE device = " +
                                    n(1) + ") ELSE (SELECT account_id FROM device_sessions WHERE device = " + n(1) +
                                    " AND since <= " + n(4) + " ORDER BY since DESC, id DESC LIMIT 1) END";
        // Eight columns from seven parameters, as account_id comes from the subquery. Parameters 1
        // and 4 are used several times but bound once.
        sql += (row ? ", (" : "(") + account + ", " + n(1) + ", " + n(2) + ", " + n(3) + ", " + n(4) + ", " + n(5) + ", " +
               n(6) + ", " + n(7) + ")";
    }
    // InsertLogs reads these columns by position.
    sql += " RETURNING account_id, type, action_time";
    return sql;
}

std::map<std::string, std::int64_t> Storage::ActionCounts(std::int64_t accountId) {
    std::lock_guard lock(mutex_);
    return ActionSummaries::Counts(*db_, accountId);
}

// endsSession is not stored, so it is false in the records returned, even for a sign-out.
std::vector<ActionLogRecord> Storage::LogsOfDevice(const std::string& device) {
    std::lock_guard lock(mutex_);
    auto rows = db_->Query(
        "SELECT device, type, data, action_time, request_time, bulk, account_id FROM action_logs "
        "WHERE device = $1 ORDER BY id",
        {device});
    std::vector<ActionLogRecord> logs;
    logs.reserve(rows.size());
    for (const SqlRow& row : rows) {
        ActionLogRecord& log = logs.emplace_back();
        log.device = row[0].value_or("");
        log.type = row[1].value_or("");
        log.data = row[2].value_or("");
        log.actionTime = ToOptionalInt(row[3]);
        log.requestTime = ToInt(row[4]);
        log.bulk = ToInt(row[5]) != 0;
        log.accountId = ToOptionalInt(row[6]);
    }
    return logs;
}

std::int64_t Storage::LogCount() {
    std::lock_guard lock(mutex_);
    auto rows = db_->Query("SELECT COUNT(*) FROM action_logs", {});
    // COUNT without GROUP BY gives exactly one row, also for an empty table.
    return ToInt(rows[0][0]);
}

// The comparison is strict: a window that started exactly at notBefore is already over.
// CountSignInFailure draws the line at the same point when notBefore is now minus the same window
// length.
std::optional<FailureCount> Storage::SignInFailures(const std::string& subject, std::int64_t notBefore) {
    std::lock_guard lock(mutex_);
    auto rows = db_->Query("SELECT failures, window_start FROM sign_in_failures WHERE subject = $1 AND window_start > $2",
                           {subject, notBefore});
    if (rows.empty()) return std::nullopt;
    return FailureCount{ToInt(rows[0][0]), ToInt(rows[0][1])};
}

void Storage::CountSignInFailure(const std::string& subject, std::int64_t now, std::int64_t windowSeconds) {
    std::lock_guard lock(mutex_);
    // With now 10000 and a window of 900, expired is 9100. A counter of 2 begun at 9500 becomes 3
    // and keeps its start, so further failures do not prolong the window; one begun at 9100
    // restarts as 1 at 10000. Both CASEs see the row as it was before the update. The DELETE then
    // applies this call's limit to every subject, so one window length has to serve the whole
    // table.
    const std::int64_t expired = now - windowSeconds;
    // One statement, so that services sharing the database never lose each other's counts.
    db_->Execute(
        "INSERT INTO sign_in_failures (subject, window_start, failures) VALUES ($1, $2, 1) "
        "ON CONFLICT (subject) DO UPDATE SET "
        "failures = CASE WHEN sign_in_failures.window_start > $3 THEN sign_in_failures.failures + 1 ELSE 1 END, "
        "window_start = CASE WHEN sign_in_failures.window_start > $3 THEN sign_in_failures.window_start ELSE $2 END",
        {subject, now, expired});
    // Counters of windows long over tell nothing any more.
    db_->Execute("DELETE FROM sign_in_failures WHERE window_start <= $1", {expired});
}

void Storage::ClearSignInFailures(const std::string& subject) {
    std::lock_guard lock(mutex_);
    db_->Execute("DELETE FROM sign_in_failures WHERE subject = $1", {subject});
}

std::optional<Account> Storage::AccountById(std::int64_t accountId) {
    std::lock_guard lock(mutex_);
    auto rows = db_->Query("SELECT id, login, name, password_hash FROM accounts WHERE id = $1", {accountId});
    if (rows.empty()) return std::nullopt;
    return AccountFromRow(rows[0]);
}

void Storage::CreatePortalSession(const std::string& tokenHash, const PortalSession& session, std::int64_t now) {
    std::lock_guard lock(mutex_);
    SqlTransaction transaction(*db_);
    // The exact complement of the expires_at > now test in FindPortalSession: a session is over in
    // the very second of expires_at.
    db_->Execute("DELETE FROM portal_sessions WHERE expires_at <= $1", {now});
    db_->Execute(
        "INSERT INTO portal_sessions (token_hash, account_id, form_token, created_at, expires_at) VALUES ($1, $2, $3, $4, $5)",
        {tokenHash, session.accountId, session.formToken, now, session.expiresAt});
    transaction.Commit();
}

// Expired rows stay in the table until the next CreatePortalSession, so the expiry has to be
// tested here as well.
std::optional<PortalSession> Storage::FindPortalSession(const std::string& tokenHash, std::int64_t now) {
    std::lock_guard lock(mutex_);
    auto rows = db_->Query(
        "SELECT account_id, form_token, expires_at FROM portal_sessions WHERE token_hash = $1 AND expires_at > $2",
        {tokenHash, now});
    if (rows.empty()) return std::nullopt;
    return PortalSession{ToInt(rows[0][0]), rows[0][1].value_or(""), ToInt(rows[0][2])};
}

void Storage::DeletePortalSession(const std::string& tokenHash) {
    std::lock_guard lock(mutex_);
    db_->Execute("DELETE FROM portal_sessions WHERE token_hash = $1", {tokenHash});
}

// where becomes part of the SQL text and may go on with ORDER BY and LIMIT. Pass fixed text there
// and put values in params. The columns are read by position below.
std::vector<LoggedAction> Storage::QueryActions(const std::string& where, const std::vector<SqlValue>& params) {
    auto rows = db_->Query(
        "SELECT id, device, type, data, action_time, request_time, received_at FROM action_logs WHERE " + where, params);
    std::vector<LoggedAction> actions;
    actions.reserve(rows.size());
    for (const SqlRow& row : rows)
        actions.push_back({ToInt(row[0]), row[1].value_or(""), row[2].value_or(""), row[3].value_or(""),
                           ToOptionalInt(row[4]), ToInt(row[5]), ToInt(row[6])});
    return actions;
}

std::vector<LoggedAction> Storage::LatestActions(std::int64_t accountId, std::int64_t beforeId, std::size_t limit) {
    std::lock_guard lock(mutex_);
    // The largest id stands for "no bound", so one statement serves the first page and the later
    // ones. With ids 1 to 5 and a limit of 2, beforeId 0 gives 5 and 4; passing 4 next gives 3 and
    // 2.
    if (beforeId <= 0) beforeId = std::numeric_limits<std::int64_t>::max();
    return QueryActions("account_id = $1 AND id < $2 ORDER BY id DESC LIMIT $3",
                        {accountId, beforeId, std::int64_t(limit)});
}

// Fills id, type, data and actionTime; device, requestTime and receivedAt keep their defaults.
std::vector<LoggedAction> Storage::FirstActionsOfType(std::int64_t accountId, const std::string& type) {
    std::lock_guard lock(mutex_);
    // Grouped here, so that a mission completed a thousand times is read once.
    auto rows = db_->Query(
        "SELECT MIN(id), data, MIN(COALESCE(action_time, request_time)) FROM action_logs "
        "WHERE account_id = $1 AND type = $2 GROUP BY data ORDER BY MIN(id)",
        {accountId, type});
    std::vector<LoggedAction> actions;
    actions.reserve(rows.size());
    for (const SqlRow& row : rows) {
        LoggedAction& action = actions.emplace_back();
        action.id = ToInt(row[0]);
        action.type = type;
        action.data = row[1].value_or("");
        // The id and the time are separate minimums and may come from different records: if id 10
        // has time 500 and id 12 has time 300, the result is id 10 with time 300. As the request
        // time has already stood in for a missing one, Ticks() gives this value.
        action.actionTime = ToOptionalInt(row[2]);
    }
    return actions;
}

std::vector<DayActivity> Storage::Activity(std::int64_t accountId, std::int64_t fromTicks) {
    std::lock_guard lock(mutex_);
    // The integer division drops the part of the day, so the first day counts in full: two and a
    // half days' worth of ticks gives day 2.
    return ActionSummaries::Activity(*db_, accountId, fromTicks / ActionSummaries::kTicksPerDay);
}

std::optional<AccountData> Storage::AllDataOf(std::int64_t accountId) {
    std::lock_guard lock(mutex_);
    SqlTransaction transaction(*db_);
    auto rows = db_->Query("SELECT id, login, name, created_at FROM accounts WHERE id = $1", {accountId});
    if (rows.empty()) return std::nullopt;
    AccountData data;
    data.account = {ToInt(rows[0][0]), rows[0][1].value_or(""), rows[0][2].value_or(""), ""};
    data.createdAt = ToInt(rows[0][3]);
    // Taken from the session history and not from devices, so that devices signed out since are
    // listed too; DISTINCT because a device has a row for each sign-in.
    for (const SqlRow& row : db_->Query("SELECT DISTINCT device FROM device_sessions WHERE account_id = $1 ORDER BY device", {accountId}))
        data.devices.push_back(row[0].value_or(""));
    // Calling Saves() here would lock mutex_ a second time in a thread that already holds a
    // connection.
    for (const SqlRow& row : db_->Query("SELECT key, data FROM saves WHERE account_id = $1", {accountId}))
        data.saves.push_back({row[0].value_or(""), row[1].value_or("")});
    std::sort(data.saves.begin(), data.saves.end(), [](const SaveEntry& a, const SaveEntry& b) { return a.key < b.key; });
    // No limit and oldest first, unlike LatestActions. The query runs on the connection and in the
    // transaction already open here.
    data.actions = QueryActions("account_id = $1 ORDER BY id", {accountId});
    transaction.Commit();
    return data;
}

void Storage::DeleteAccount(std::int64_t accountId) {
    std::lock_guard lock(mutex_);
    // The order of the statements matters: the one on sign_in_failures reads the login from the
    // account's row, so that row must be deleted last. For an unknown id the statements match
    // nothing, and the call ends without an error.
    SqlTransaction transaction(*db_);
    // The logs would outlive the account (their key is only set to NULL), so they go first.
    db_->Execute("DELETE FROM action_logs WHERE account_id = $1", {accountId});
    // Failed sign-ins are counted under the login name ("account:LOGIN"), the child's address.
    db_->Execute("DELETE FROM sign_in_failures WHERE subject IN (SELECT 'account:' || login FROM accounts WHERE id = $1)",
                 {accountId});
    // Devices, device sessions, saves and portal sessions follow the account.
    db_->Execute("DELETE FROM accounts WHERE id = $1", {accountId});
    transaction.Commit();
}

int Storage::SchemaVersion() {
    std::lock_guard lock(mutex_);
    return SchemaMigrations::CurrentVersion(*db_);
}

}  // namespace web
