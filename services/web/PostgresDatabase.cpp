#include "services/web/PostgresDatabase.h"

#include <libpq-fe.h>

#include <memory>

#include "engine/log/Debug.h"

namespace web {
namespace {

constexpr char kUniqueViolation[] = "23505";
constexpr Oid kByteaType = 17;  // pg_type.oid of bytea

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

// A BYTEA column comes in its text form ("\\x" and hex digits): handed on as its bytes.
std::string ColumnText(PGresult* result, int row, int column) {
    const char* text = PQgetvalue(result, row, column);
    if (PQftype(result, column) != kByteaType) return std::string(text, std::size_t(PQgetlength(result, row, column)));
    std::size_t size = 0;
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
    if (!bytes) throw SqlError("cannot decode a BYTEA value: out of memory");
    std::string out(reinterpret_cast<const char*>(bytes), size);
    PQfreemem(bytes);
    return out;
}

std::vector<SqlRow> Rows(PGresult* result) {
    std::vector<SqlRow> rows;
    const int count = PQntuples(result), columns = PQnfields(result);
    rows.reserve(std::size_t(count));
    for (int r = 0; r < count; ++r) {
        SqlRow& row = rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result, r, c)) row.emplace_back();
            else row.emplace_back(ColumnText(result, r, c));
        }
    }
    return rows;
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
    // Every statement is prepared once and looks rows up by key, so one plan serves all values.
    // Left to itself the server plans each of the first executions of every statement anew, and
    // keeps doing so for the batch insert of logs, where planning the per-row look-ups cost more
    // than running them.
    ExecuteScript("SET plan_cache_mode TO force_generic_plan");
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
    // Numbers go as text, which the server converts to the column's integer type. Texts go in
    // binary form with their length, so that every byte arrives: a C string would end at U+0000.
    std::vector<std::string> numbers(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    std::vector<int> lengths(params.size(), 0), formats(params.size(), 0);
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (auto* number = std::get_if<std::int64_t>(&params[i])) {
            numbers[i] = std::to_string(*number);
            values[i] = numbers[i].c_str();
        } else if (auto* text = std::get_if<std::string_view>(&params[i])) {
            values[i] = text->data();
            lengths[i] = int(text->size());
            formats[i] = 1;
        }
    }
    const std::string& name = PreparedName(sql, int(params.size()));
    ResultGuard guard{PQexecPrepared(conn_, name.c_str(), int(params.size()), values.data(), lengths.data(),
                                     formats.data(), 0)};
    if (!Succeeded(guard.result)) Fail("statement failed", guard.result, conn_);
    return Rows(guard.result);
}

void PostgresDatabase::ExecuteScript(std::string_view sql) {
    EnsureConnected();
    std::string text(sql);
    ResultGuard guard{PQexec(conn_, text.c_str())};
    if (!Succeeded(guard.result)) Fail("PostgreSQL script failed", guard.result, conn_);
}

}  // namespace web
