/*
 * Brings a database from its recorded version to a wanted one by running the SQL of the missing
 * steps in the order of one table. Each step has a script for each dialect, and a row in
 * schema_version records that it ran. Apply creates that table, opens a transaction, takes a lock
 * on PostgreSQL, reads the version, runs the steps and commits. Later steps build on earlier ones:
 * step 4 copies rows from devices and step 6 counts those in action_logs, both created by step 1.
 */
#include "services/web/SchemaMigrations.h"

#include <ctime>

#include "engine/log/Debug.h"
#include "services/web/SqlTransaction.h"

namespace web {
namespace {

// One schema step, with the same change spelled for either database. A database that has recorded
// a version skips that step from then on, so editing the script of a step already applied changes
// new databases only and lets the two kinds drift apart; a change to the schema belongs in a new
// step with the next number.
struct Migration {
    int version;
    const char* sqlite;
    const char* postgres;
};

// The parents' portal: its sessions, and the index of its list of an account's newest actions.
constexpr char kPortalStep[] = R"(
-- Signed-in visits of the parents' portal, by the hash of their cookie's value.
CREATE TABLE portal_sessions (
  token_hash TEXT PRIMARY KEY,
  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  form_token TEXT NOT NULL,
  created_at BIGINT NOT NULL,
  expires_at BIGINT NOT NULL
);
CREATE INDEX portal_sessions_account ON portal_sessions(account_id);
CREATE INDEX portal_sessions_expiry ON portal_sessions(expires_at);
CREATE INDEX action_logs_account_id ON action_logs(account_id, id);
)";

// Running totals of the logs (ActionSummaries), filled from the logs already stored. Days and
// minutes are the logs' own times in 100 ns ticks: 864000000000 a day, 600000000 a minute. The
// type is kept as action_logs keeps it (TEXT in SQLite, BYTEA in PostgreSQL).
#define ACTION_COUNTS_STEP(TYPE_COLUMN) \
    "CREATE TABLE action_counts (" \
    "  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE," \
    "  type " TYPE_COLUMN " NOT NULL," \
    "  day BIGINT NOT NULL," \
    "  actions BIGINT NOT NULL," \
    "  PRIMARY KEY (account_id, type, day));" \
    "INSERT INTO action_counts (account_id, type, day, actions)" \
    "  SELECT account_id, type, COALESCE(action_time / 864000000000, -1), COUNT(*) FROM action_logs" \
    "  WHERE account_id IS NOT NULL GROUP BY account_id, type, COALESCE(action_time / 864000000000, -1);" \
    "CREATE TABLE active_minutes (" \
    "  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE," \
    "  minute BIGINT NOT NULL," \
    "  PRIMARY KEY (account_id, minute));" \
    "INSERT INTO active_minutes (account_id, minute)" \
    "  SELECT DISTINCT account_id, action_time / 600000000 FROM action_logs" \
    "  WHERE account_id IS NOT NULL AND action_time IS NOT NULL;"

// Both dialects hold the same tables, columns and constraints; only the spelling of an
// auto-numbered key differs. Times are Unix seconds written by the service, so no SQL clock
// function is needed.
const Migration kMigrations[] = {
    {1,
     R"(
-- An account id is never used twice: the game keeps the id it was given.
CREATE TABLE accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  login TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE devices (
  device TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  bound_at INTEGER NOT NULL
);
CREATE INDEX devices_account ON devices(account_id);
CREATE TABLE saves (
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  data TEXT NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY (account_id, key)
);
CREATE TABLE action_logs (
  id INTEGER PRIMARY KEY,
  account_id INTEGER REFERENCES accounts(id) ON DELETE SET NULL,
  device TEXT NOT NULL,
  type TEXT NOT NULL,
  data TEXT NOT NULL,
  action_time INTEGER,
  request_time INTEGER NOT NULL,
  bulk INTEGER NOT NULL,
  received_at INTEGER NOT NULL
);
CREATE INDEX action_logs_account_type ON action_logs(account_id, type);
)",
     R"(
CREATE TABLE accounts (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  login TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE TABLE devices (
  device TEXT PRIMARY KEY,
  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  bound_at BIGINT NOT NULL
);
CREATE INDEX devices_account ON devices(account_id);
CREATE TABLE saves (
  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  data TEXT NOT NULL,
  updated_at BIGINT NOT NULL,
  PRIMARY KEY (account_id, key)
);
CREATE TABLE action_logs (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  account_id BIGINT REFERENCES accounts(id) ON DELETE SET NULL,
  device TEXT NOT NULL,
  type TEXT NOT NULL,
  data TEXT NOT NULL,
  action_time BIGINT,
  request_time BIGINT NOT NULL,
  bulk INTEGER NOT NULL,
  received_at BIGINT NOT NULL
);
CREATE INDEX action_logs_account_type ON action_logs(account_id, type);
)"},
    {2,
     // SQLite keeps every byte of a TEXT value, U+0000 included.
     "-- nothing to change",
     // PostgreSQL's text cannot hold U+0000 at all, and a cloud save or a log's data may: the
     // texts that come from the game are kept as their UTF-8 bytes.
     R"(
ALTER TABLE accounts ALTER COLUMN name TYPE BYTEA USING convert_to(name, 'UTF8');
ALTER TABLE saves ALTER COLUMN key TYPE BYTEA USING convert_to(key, 'UTF8'),
                  ALTER COLUMN data TYPE BYTEA USING convert_to(data, 'UTF8');
ALTER TABLE action_logs ALTER COLUMN type TYPE BYTEA USING convert_to(type, 'UTF8'),
                        ALTER COLUMN data TYPE BYTEA USING convert_to(data, 'UTF8');
)"},
    {3,
     R"(
-- Failed sign-ins per subject ("account:LOGIN", "address:IP") in fixed windows.
CREATE TABLE sign_in_failures (
  subject TEXT PRIMARY KEY,
  window_start BIGINT NOT NULL,
  failures BIGINT NOT NULL
);
CREATE INDEX sign_in_failures_window ON sign_in_failures(window_start);
)",
     R"(
CREATE TABLE sign_in_failures (
  subject TEXT PRIMARY KEY,
  window_start BIGINT NOT NULL,
  failures BIGINT NOT NULL
);
CREATE INDEX sign_in_failures_window ON sign_in_failures(window_start);
)"},
    {4,
     R"(
-- Who a device acted for, from which moment of the device's own clock (100 ns ticks): a log is
-- credited to the session of its own time. Bindings made before this table start at 0.
CREATE TABLE device_sessions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  device TEXT NOT NULL,
  account_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE,
  since INTEGER NOT NULL
);
CREATE INDEX device_sessions_device ON device_sessions(device, since);
INSERT INTO device_sessions (device, account_id, since) SELECT device, account_id, 0 FROM devices;
)",
     R"(
CREATE TABLE device_sessions (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  device TEXT NOT NULL,
  account_id BIGINT REFERENCES accounts(id) ON DELETE CASCADE,
  since BIGINT NOT NULL
);
CREATE INDEX device_sessions_device ON device_sessions(device, since);
INSERT INTO device_sessions (device, account_id, since) SELECT device, account_id, 0 FROM devices;
)"},
    {5, kPortalStep, kPortalStep},
    {6, ACTION_COUNTS_STEP("TEXT"), ACTION_COUNTS_STEP("BYTEA")},
};
#undef ACTION_COUNTS_STEP

// Holds one row per applied step instead of a single number that is overwritten; the primary key
// refuses to record the same step twice. IF NOT EXISTS lets the statement run at every start, and
// both dialects accept this one spelling.
constexpr char kVersionTable[] =
    "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)";

}  // namespace

// Reads the last entry of the table, not the largest number, so the steps must stay in ascending
// order with new ones added at the end.
int SchemaMigrations::LatestVersion() { return kMigrations[std::size(kMigrations) - 1].version; }

// Needs the schema_version table to exist, which is why Apply creates it before calling this.
int SchemaMigrations::CurrentVersion(SqlDatabase& db) {
    auto rows = db.Query("SELECT MAX(version) FROM schema_version", {});
    // MAX over an empty table still gives one row, holding NULL. The test of the column therefore
    // is what yields 0 for a database where no step has run yet.
    if (rows.empty() || !rows[0][0]) return 0;
    return std::stoi(*rows[0][0]);
}

void SchemaMigrations::Apply(SqlDatabase& db) { Apply(db, LatestVersion()); }

// Moves upwards only. With a target at or below the recorded version no step qualifies, and the
// call commits without changing the tables; there are no scripts to undo a step.
void SchemaMigrations::Apply(SqlDatabase& db, int targetVersion) {
    db.ExecuteScript(kVersionTable);
    SqlTransaction transaction(db);
    // Two services starting on one PostgreSQL database take turns here.
    if (db.Dialect() == SqlDialect::Postgres) db.Execute("SELECT pg_advisory_xact_lock(7204183)");
    // The version must be read after the lock is taken. A second service waits at the lock until
    // the first one's transaction ends, then sees the version rows it committed and skips those
    // steps; a version read earlier would be stale and make it create the same tables again.
    int current = CurrentVersion(db);
    // The limit is what this build knows, not targetVersion: a database at 5 with a target of 3
    // passes and is left alone, while one above the last step of the table is refused before any
    // script runs.
    if (current > LatestVersion())
        throw SqlError("database schema version " + std::to_string(current) + " is newer than this service (" +
                       std::to_string(LatestVersion()) + ")");
    for (const Migration& step : kMigrations) {
        // With version 3 recorded and a target of 5, steps 1 to 3 are skipped as done, 4 and 5
        // run, and 6 is skipped as beyond the target. The value of current is not updated in the
        // loop, since each step is visited once.
        if (step.version <= current || step.version > targetVersion) continue;
        // A step holds several statements, which a prepared statement in PostgreSQL cannot, so it
        // goes through ExecuteScript and not through Execute.
        db.ExecuteScript(db.Dialect() == SqlDialect::Sqlite ? step.sqlite : step.postgres);
        // Written in the same transaction as the step's own changes, so that neither can be kept
        // without the other. The row is added even where a dialect has nothing to do, as in step 2
        // for SQLite, which keeps the numbering equal in both.
        db.Execute("INSERT INTO schema_version (version, applied_at) VALUES ($1, $2)",
                   {std::int64_t(step.version), std::int64_t(std::time(nullptr))});
        // This line is logged before the commit: it tells that the step ran, not yet that it is
        // kept.
        engine::Debug::Logf("Database schema migrated to version {}", step.version);
    }
    // Reached only when every chosen step succeeded, as an SqlError from any of them leaves the
    // function earlier. On PostgreSQL the end of the transaction also releases the advisory lock.
    transaction.Commit();
}

}  // namespace web
