#include "services/web/PostgresDatabase.h"

#include <libpq-fe.h>

#include <memory>

#include "engine/log/Debug.h"

namespace web {
namespace {

constexpr char kUniqueViolation[] = "23505";

struct ResultGuard {
    PGresult* result;
    ~ResultGuard() { PQclear(result); }
};

bool Succeeded(PGresult* result) {
    auto status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

[[noreturn]] void Fail(const std::string& what, PGresult* result, pg_conn* conn) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    bool unique = state && std::string(state) == kUniqueViolation;
    std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(conn);
    while (!message.empty() && message.back() == '\n') message.pop_back();
    throw SqlError(what + ": " + message, unique);
}

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& url) {
    conn_ = PQconnectdb(url.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn_);
        PQfinish(conn_);
        conn_ = nullptr;
        while (!message.empty() && message.back() == '\n') message.pop_back();
        throw SqlError("cannot connect to PostgreSQL: " + message);
    }
    ExecuteScript("SET client_min_messages TO WARNING");
}

PostgresDatabase::~PostgresDatabase() { PQfinish(conn_); }

void PostgresDatabase::EnsureConnected() {
    if (PQstatus(conn_) == CONNECTION_OK) return;
    engine::Debug::LogWarning("PostgreSQL connection lost; reconnecting");
    PQreset(conn_);
    prepared_.clear();  // prepared statements die with the old session
    if (PQstatus(conn_) != CONNECTION_OK) Fail("cannot reconnect to PostgreSQL", nullptr, conn_);
    // The call that found the connection broken fails all the same: it may belong to a
    // transaction whose earlier statements died with the old session.
    throw SqlError("PostgreSQL connection was lost and has been re-opened");
}

const std::string& PostgresDatabase::PreparedName(std::string_view sql, int paramCount) {
    auto found = prepared_.find(std::string(sql));
    if (found != prepared_.end()) return found->second;
    std::string name = fmt::format("s{}", prepared_.size() + 1);
    std::string text(sql);
    ResultGuard guard{PQprepare(conn_, name.c_str(), text.c_str(), paramCount, nullptr)};
    if (!Succeeded(guard.result)) Fail("cannot prepare statement", guard.result, conn_);
    return prepared_.emplace(text, name).first->second;
}

std::vector<SqlRow> PostgresDatabase::Query(std::string_view sql, const std::vector<SqlValue>& params) {
    EnsureConnected();
    // Every value goes as text; the server converts it to the column's type.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (auto* number = std::get_if<std::int64_t>(&params[i])) texts[i] = std::to_string(*number);
        else if (auto* text = std::get_if<std::string_view>(&params[i])) texts[i] = std::string(*text);
        else continue;
        values[i] = texts[i].c_str();
    }
    const std::string& name = PreparedName(sql, int(params.size()));
    ResultGuard guard{PQexecPrepared(conn_, name.c_str(), int(params.size()), values.data(), nullptr, nullptr, 0)};
    if (!Succeeded(guard.result)) Fail("statement failed", guard.result, conn_);

    std::vector<SqlRow> rows;
    const int count = PQntuples(guard.result), columns = PQnfields(guard.result);
    rows.reserve(std::size_t(count));
    for (int r = 0; r < count; ++r) {
        SqlRow& row = rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(guard.result, r, c)) row.emplace_back();
            else row.emplace_back(std::string(PQgetvalue(guard.result, r, c), std::size_t(PQgetlength(guard.result, r, c))));
        }
    }
    return rows;
}

void PostgresDatabase::ExecuteScript(std::string_view sql) {
    EnsureConnected();
    std::string text(sql);
    ResultGuard guard{PQexec(conn_, text.c_str())};
    if (!Succeeded(guard.result)) Fail("PostgreSQL script failed", guard.result, conn_);
}

}  // namespace web
