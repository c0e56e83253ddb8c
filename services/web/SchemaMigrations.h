#pragma once
// The service's schema, as numbered steps. At start every step above the database's recorded
// version runs, in order, in one transaction with its version row, so a database is always at
// exactly one known version. A database newer than this build is refused rather than guessed at.
#include "services/web/SqlDatabase.h"

namespace web {

class SchemaMigrations {
public:
    // The version this build writes and reads.
    static int LatestVersion();
    // Brings the database up to targetVersion (at most LatestVersion). Throws SqlError.
    static void Apply(SqlDatabase& db);
    static void Apply(SqlDatabase& db, int targetVersion);
    // The version recorded in the database; 0 for an empty one.
    static int CurrentVersion(SqlDatabase& db);
};

}  // namespace web
