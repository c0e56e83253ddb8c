#pragma once
// The narrow SQL surface the service's storage is written against, so that one set of statements
// serves SQLite and PostgreSQL alike. Statements number their parameters $1, $2, ... and every
// value travels as a bound parameter, never as text spliced into the statement.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace web {

// Text parameters are views: the texts they point at must outlive the call they are passed to.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string_view>;
// One result row; a column is none for SQL NULL, otherwise its text form (a byte column: its bytes).
using SqlRow = std::vector<std::optional<std::string>>;

enum class SqlDialect { Sqlite, Postgres };

class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& what, bool uniqueViolation = false)
        : std::runtime_error(what), uniqueViolation_(uniqueViolation) {}
    // The statement broke a UNIQUE or PRIMARY KEY constraint.
    bool UniqueViolation() const { return uniqueViolation_; }

private:
    bool uniqueViolation_;
};

// Not thread-safe: the owner serialises calls.
class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    virtual SqlDialect Dialect() const = 0;
    // Runs one statement with $1..$N bound to params and returns the rows it produced.
    // Throws SqlError.
    virtual std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params) = 0;
    // Runs statements without parameters (schema changes). Throws SqlError.
    virtual void ExecuteScript(std::string_view sql) = 0;

    void Execute(std::string_view sql, const std::vector<SqlValue>& params = {}) { Query(sql, params); }
};

}  // namespace web
