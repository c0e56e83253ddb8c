#pragma once
// SqlDatabase on one SQLite connection: write-ahead log, foreign keys enforced, prepared
// statements kept for reuse.
//
// Durability: synchronous=NORMAL. A commit is in the write-ahead log, and so survives a crash or
// kill of the service, before the call returns; the log reaches the disk at the next checkpoint
// or the kernel's write-back, whichever comes first, so a power cut can lose the last moments.
#include <memory>
#include <string>
#include <unordered_map>

#include "services/web/SqlDatabase.h"
#include "services/web/SqliteCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace web {

class SqliteDatabase : public SqlDatabase {
public:
    // Opens or creates the file. With backgroundCheckpoints a SqliteCheckpointer does the
    // checkpoints for this connection. Throws SqlError.
    explicit SqliteDatabase(const std::string& path, bool backgroundCheckpoints = false);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Makes a connection that finds the database locked retry every 100 us for up to 5 s.
    // SQLite's own busy timeout backs off to sleeps of 100 ms, and each of those would stall
    // every request waiting on the writer.
    static void RetryWhenBusy(sqlite3* db);

    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params) override;
    void ExecuteScript(std::string_view sql) override;

private:
    sqlite3_stmt* Prepared(std::string_view sql);
    void Bind(sqlite3_stmt* statement, const std::vector<SqlValue>& params);
    [[noreturn]] void Fail(const std::string& what, int code);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::unique_ptr<SqliteCheckpointer> checkpointer_;
};

}  // namespace web
