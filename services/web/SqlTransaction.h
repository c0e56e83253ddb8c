#pragma once
// Scoped write transaction: rolled back unless Commit is called, so an exception half way through
// a change leaves the database as it was.
#include "services/web/SqlDatabase.h"

namespace web {

class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void Commit();

private:
    SqlDatabase& db_;
    bool open_ = true;
};

}  // namespace web
