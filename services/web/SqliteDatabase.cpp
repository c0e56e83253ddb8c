/*
 * Runs the service's SQL on one SQLite connection. Query takes a compiled statement from the cache
 * or prepares it, binds the parameters, steps through the rows as text and resets the statement
 * for its next use. ExecuteScript bypasses the cache for parameterless scripts. Failures leave as
 * SqlError, marked when a unique or primary key was violated.
 */
#include "services/web/SqliteDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <thread>

namespace web {
namespace {

// Statements are written with PostgreSQL's $N; SQLite reads the same numbering as ?N.
std::string ToSqlitePlaceholders(std::string_view sql) {
    // "id = $2" becomes "id = ?2". Left as $2, SQLite would take it for a name and number it by
    // first appearance, so Bind could fill the wrong slot. Text inside quotes is rewritten too.
    std::string out(sql);
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '$' && std::isdigit(static_cast<unsigned char>(out[i + 1]))) out[i] = '?';
    return out;
}

bool IsUniqueViolation(int extendedCode) {
    return extendedCode == SQLITE_CONSTRAINT_UNIQUE || extendedCode == SQLITE_CONSTRAINT_PRIMARYKEY;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, bool backgroundCheckpoints) {
    int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                               nullptr);
    if (code != SQLITE_OK) {
        std::string what = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        // A failed open can still hand back a handle, which has to be closed.
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("cannot open SQLite database " + path + ": " + what);
    }
    sqlite3_extended_result_codes(db_, 1);
    // The checkpointer, or another process (a backup, an operator's shell), may hold a lock.
    RetryWhenBusy(db_);
    ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    if (backgroundCheckpoints) {
        // Comes after the open and the WAL switch above, because the checkpointer opens the file
        // without the flag that creates it.
        checkpointer_ = std::make_unique<SqliteCheckpointer>(path);
        ExecuteScript("PRAGMA wal_autocheckpoint=" + std::to_string(SqliteCheckpointer::kBackstopPages));
    }
}

void SqliteDatabase::RetryWhenBusy(sqlite3* db) {
    constexpr int kTries = 50000;
    sqlite3_busy_handler(
        db,
        [](void*, int tries) {
            // 50000 tries of at least 100 microseconds make about 5 seconds or more; returning 0
            // then lets the call fail as busy.
            if (tries >= kTries) return 0;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            return 1;
        },
        nullptr);
}

SqliteDatabase::~SqliteDatabase() {
    // The order matters: the checkpointer's thread ends first, and sqlite3_close refuses a
    // connection that still has unfinalized statements.
    checkpointer_.reset();
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteDatabase::Fail(const std::string& what, int code) {
    // The message belongs to the connection's latest call, so nothing else may run on db_ between
    // the failure and this.
    throw SqlError(what + ": " + sqlite3_errmsg(db_), IsUniqueViolation(code));
}

sqlite3_stmt* SqliteDatabase::Prepared(std::string_view sql) {
    // The key is the text as written, with $N. Entries stay until destruction, so values belong in
    // params, not in the text.
    auto found = statements_.find(std::string(sql));
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    std::string text = ToSqlitePlaceholders(sql);
    // Only the first statement in the text is compiled; several need ExecuteScript.
    int code = sqlite3_prepare_v2(db_, text.c_str(), int(text.size()), &statement, nullptr);
    if (code != SQLITE_OK) Fail("cannot prepare statement", code);
    statements_.emplace(std::string(sql), statement);
    return statement;
}

void SqliteDatabase::Bind(sqlite3_stmt* statement, const std::vector<SqlValue>& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] fills $1.
        int index = int(i) + 1;
        int code = SQLITE_OK;
        if (auto* number = std::get_if<std::int64_t>(&params[i])) {
            code = sqlite3_bind_int64(statement, index, *number);
        } else if (auto* text = std::get_if<std::string_view>(&params[i])) {
            // Not copied: the statement is reset before Query returns, while the text still lives.
            code = sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_STATIC);
        } else {
            code = sqlite3_bind_null(statement, index);
        }
        if (code != SQLITE_OK) Fail("cannot bind parameter", code);
    }
}

std::vector<SqlRow> SqliteDatabase::Query(std::string_view sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = Prepared(sql);
    // Runs on return and on a throw alike. A cached statement left unreset could keep its lock and
    // point at text that is gone.
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{statement};
    Bind(statement, params);

    std::vector<SqlRow> rows;
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) return rows;
        // The error text is copied into the exception before unwinding resets the statement.
        if (code != SQLITE_ROW) Fail("statement failed", sqlite3_extended_errcode(db_));
        SqlRow& row = rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.emplace_back();
                continue;
            }
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            // The length is asked for after the text conversion, so it fits the converted form,
            // and zero bytes inside a value survive.
            row.emplace_back(std::string(text, std::size_t(sqlite3_column_bytes(statement, c))));
        }
    }
}

void SqliteDatabase::ExecuteScript(std::string_view sql) {
    char* message = nullptr;
    std::string text(sql);
    int code = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (code == SQLITE_OK) return;
    // Copied before the buffer is freed below.
    std::string what = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    throw SqlError("SQLite script failed: " + what, IsUniqueViolation(sqlite3_extended_errcode(db_)));
}

}  // namespace web
