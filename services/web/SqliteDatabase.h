#pragma once
// SqlDatabase on one SQLite connection: write-ahead log, foreign keys enforced, prepared
// statements kept for reuse.
#include <memory>
#include <string>
#include <unordered_map>

#include "services/web/SqlDatabase.h"

struct sqlite3;
struct sqlite3_stmt;

namespace web {

class SqliteDatabase : public SqlDatabase {
public:
    // Opens or creates the file. Throws SqlError.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params) override;
    void ExecuteScript(std::string_view sql) override;

private:
    sqlite3_stmt* Prepared(std::string_view sql);
    void Bind(sqlite3_stmt* statement, const std::vector<SqlValue>& params);
    [[noreturn]] void Fail(const std::string& what, int code);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace web
