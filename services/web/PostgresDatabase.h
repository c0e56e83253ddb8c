#pragma once
// SqlDatabase on one libpq connection. Statements are prepared once per connection. A broken
// connection is re-opened by the next call, which still fails, so a database restart costs the
// operations under way and not the service.
#include <string>
#include <unordered_map>

#include "services/web/SqlDatabase.h"

struct pg_conn;

namespace web {

class PostgresDatabase : public SqlDatabase {
public:
    // url: a postgres:// or postgresql:// connection URI. Throws SqlError.
    explicit PostgresDatabase(const std::string& url);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    SqlDialect Dialect() const override { return SqlDialect::Postgres; }
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params) override;
    void ExecuteScript(std::string_view sql) override;

private:
    void EnsureConnected();
    const std::string& PreparedName(std::string_view sql, int paramCount);

    pg_conn* conn_ = nullptr;
    std::unordered_map<std::string, std::string> prepared_;
};

}  // namespace web
