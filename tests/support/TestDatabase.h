#pragma once
// A fresh, empty database for one test of the web service, of either kind the service runs on:
//   "sqlite"   a file in a temporary folder;
//   "postgres" a schema of its own on the server named by MARVOLT_TEST_POSTGRES_URL, dropped
//              afterwards. Without that variable Available() is false and the test skips.
// Header-only, so that only the tests that link the web service's library depend on it.
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "services/web/PostgresDatabase.h"
#include "services/web/SqliteDatabase.h"
#include "services/web/Storage.h"
#include "support/TempFolder.h"

namespace testing_support {

class TestDatabase {
public:
    explicit TestDatabase(const std::string& kind) : kind_(kind) {
        if (kind_ == "sqlite") {
            location_ = (folder_ / "test.sqlite3").string();
            return;
        }
        const char* url = std::getenv("MARVOLT_TEST_POSTGRES_URL");
        if (!url || !*url) return;
        static std::atomic<int> next{0};
        schema_ = "marvolt_test_" + std::to_string(::getpid()) + "_" + std::to_string(next++);
        serverUrl_ = url;
        web::PostgresDatabase(serverUrl_).ExecuteScript("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE; CREATE SCHEMA " + schema_);
        location_ = serverUrl_ + (serverUrl_.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
    }
    ~TestDatabase() {
        if (schema_.empty()) return;
        try {
            web::PostgresDatabase(serverUrl_).ExecuteScript("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
        } catch (const web::SqlError&) {
        }
    }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool Available() const { return !location_.empty(); }
    static const char* SkipReason() { return "PostgreSQL tests need MARVOLT_TEST_POSTGRES_URL (a postgres:// URL)"; }
    // What marvolt-service takes as --db.
    const std::string& Location() const { return location_; }
    std::unique_ptr<web::Storage> OpenStorage() const { return web::Storage::Open(location_); }
    // A raw connection, for looking at rows the storage interface does not show.
    std::unique_ptr<web::SqlDatabase> Connect() const {
        if (kind_ == "sqlite") return std::make_unique<web::SqliteDatabase>(location_);
        return std::make_unique<web::PostgresDatabase>(location_);
    }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    std::string kind_;
    TempFolder folder_;
    std::string serverUrl_, schema_, location_;
};

}  // namespace testing_support
