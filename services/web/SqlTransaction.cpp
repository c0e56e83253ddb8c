#include "services/web/SqlTransaction.h"

#include "engine/log/Debug.h"

namespace web {

SqlTransaction::SqlTransaction(SqlDatabase& db) : db_(db) {
    // SQLite takes the write lock at once, so two writers never meet half way and deadlock.
    db_.ExecuteScript(db_.Dialect() == SqlDialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqlTransaction::~SqlTransaction() {
    if (!open_) return;
    try {
        db_.ExecuteScript("ROLLBACK");
    } catch (const SqlError& e) {
        engine::Debug::LogErrorf("Rollback failed: {}", e.what());
    }
}

void SqlTransaction::Commit() {
    db_.ExecuteScript("COMMIT");
    open_ = false;
}

}  // namespace web
