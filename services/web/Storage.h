#pragma once
// Everything the service keeps: accounts, the device each account is used from, cloud-save
// entries and action logs. One interface over SQLite and PostgreSQL; both hold the same schema
// (SchemaMigrations) and run the same statements.
//
// Thread-safe: each operation holds one connection of a pool for its transaction, so calls from
// the request workers and the log writer run side by side up to the pool's size (SQLite: one
// connection, which serialises them). Every operation is one transaction. Failures throw SqlError.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/web/ActionSummaries.h"
#include "services/web/SqlConnectionPool.h"
#include "services/web/SqlDatabase.h"
#include "services/web/StorageRecords.h"

namespace web {

class Storage {
public:
    static constexpr std::size_t kDefaultPostgresConnections = 4;

    // Takes the connection and brings its schema up to date.
    explicit Storage(std::unique_ptr<SqlDatabase> db);
    // Takes connections to one database (at least one) and brings its schema up to date.
    explicit Storage(std::vector<std::unique_ptr<SqlDatabase>> connections);
    // location: a postgres:// or postgresql:// URL, opened with postgresConnections connections;
    // otherwise a SQLite file path, opened with one.
    static std::unique_ptr<Storage> Open(const std::string& location,
                                         std::size_t postgresConnections = kDefaultPostgresConnections);
    std::size_t Connections() const { return pool_.Size(); }
    static bool IsPostgresUrl(const std::string& location);

    // The new account's id, or none when the login is already taken.
    std::optional<std::int64_t> CreateAccount(const std::string& login, const std::string& name,
                                              const std::string& passwordHash);
    std::optional<Account> FindAccount(const std::string& login);

    // The device now acts for the account (replacing any earlier binding). since: when the device
    // signed in, by the device's own clock (the "Time" of its request, in ticks), so that its
    // logs can later be matched against it.
    void BindDevice(const std::string& device, std::int64_t accountId, std::int64_t since);
    std::optional<std::int64_t> AccountOfDevice(const std::string& device);

    // Last write wins: a later value under the same key replaces the earlier one.
    void PutSave(std::int64_t accountId, const std::string& key, const std::string& data);
    // In byte order of the keys.
    std::vector<SaveEntry> Saves(std::int64_t accountId);
    // The saves of the account the device is signed in to, in byte order of the keys; none when
    // the device is signed in to no account.
    std::optional<std::vector<SaveEntry>> SavesOfDevice(const std::string& device);

    // Stores all records in one transaction. A record that carries its action time counts for the
    // account its device was signed in to at that time (by the device's clock); one without, for
    // the account the device is bound to now. Records that end a session unbind their device
    // after they are stored.
    void AppendLogs(const std::vector<ActionLogRecord>& logs);
    // Number of stored actions of each type (from the running totals of ActionSummaries).
    std::map<std::string, std::int64_t> ActionCounts(std::int64_t accountId);
    // In order of arrival.
    std::vector<ActionLogRecord> LogsOfDevice(const std::string& device);
    std::int64_t LogCount();

    // Failed sign-ins of a subject in its window, when that window started after notBefore.
    std::optional<FailureCount> SignInFailures(const std::string& subject, std::int64_t notBefore);
    // Counts one more failure; a window older than windowSeconds starts again at now.
    void CountSignInFailure(const std::string& subject, std::int64_t now, std::int64_t windowSeconds);
    void ClearSignInFailures(const std::string& subject);

    // The parents' portal. Sessions are found by the hash of their cookie's value only.
    std::optional<Account> AccountById(std::int64_t accountId);
    // Also forgets the sessions that have expired by now.
    void CreatePortalSession(const std::string& tokenHash, const PortalSession& session, std::int64_t now);
    // None when unknown or expired by now.
    std::optional<PortalSession> FindPortalSession(const std::string& tokenHash, std::int64_t now);
    void DeletePortalSession(const std::string& tokenHash);
    // The account's actions, newest first, of those stored before beforeId (0: from the newest).
    std::vector<LoggedAction> LatestActions(std::int64_t accountId, std::int64_t beforeId, std::size_t limit);
    // The account's actions of one type, one for each distinct data text, in order of first
    // arrival; each carries that text's first arrival's id and its earliest time.
    std::vector<LoggedAction> FirstActionsOfType(std::int64_t accountId, const std::string& type);
    // Per day, from the day of fromTicks on, the days with an action logged with its time.
    std::vector<DayActivity> Activity(std::int64_t accountId, std::int64_t fromTicks);
    // None when there is no such account.
    std::optional<AccountData> AllDataOf(std::int64_t accountId);
    // The account, its devices, sessions, saves, logs and the failed sign-ins counted under its
    // login name, in one transaction.
    void DeleteAccount(std::int64_t accountId);

    int SchemaVersion();

private:
    // Many rows per statement: the per-statement cost, not the rows, dominates a batch insert.
    static constexpr std::size_t kRowsPerInsert = 32;
    static constexpr std::size_t kParamsPerLog = 7;
    // Records from which time on (by the device's clock) the device acts for the account (or for
    // nobody, accountId null).
    void StartSession(const std::string& device, SqlValue accountId, std::int64_t since);
    void EndSession(const ActionLogRecord& log);
    void InsertLogs(const std::vector<ActionLogRecord>& logs, std::size_t begin, std::size_t end, std::int64_t now,
                    std::vector<ActionSummaries::Stored>& stored);
    const std::string& InsertLogsSql(std::size_t rows);
    // Rows of (..., key, data, ...) with the key in keyColumn, sorted by key.
    static std::vector<SaveEntry> SaveEntries(std::vector<SqlRow> rows, std::size_t keyColumn);
    std::vector<LoggedAction> QueryActions(const std::string& where, const std::vector<SqlValue>& params);

    SqlConnectionPool pool_;
    // Every operation locks mutex_ for its transaction and works on db_, the connection of the
    // pool its thread then holds.
    SqlConnectionPool& mutex_ = pool_;
    SqlConnectionPool::ThreadConnection db_{pool_};
    std::array<std::string, kRowsPerInsert> insertLogsSql_;
};

}  // namespace web
