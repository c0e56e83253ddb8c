#include "services/web/SqliteCheckpointer.h"

#include <pthread.h>
#include <sqlite3.h>

#include "engine/log/Debug.h"
#include "services/web/SqlDatabase.h"

namespace web {

SqliteCheckpointer::SqliteCheckpointer(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::string what = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw SqlError("cannot open SQLite database " + path + " for checkpoints: " + what);
    }
    sqlite3_busy_timeout(db_, 1000);
    thread_ = std::thread([this] { Run(); });
}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(db_);
}

void SqliteCheckpointer::Run() {
    pthread_setname_np(pthread_self(), "checkpointer");
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kInterval, [this] { return stopping_; })) {
        lock.unlock();
        // Passive: copies what it can without waiting for, or blocking, the writer.
        int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (code != SQLITE_OK && code != SQLITE_BUSY)
            engine::Debug::LogWarningf("SQLite checkpoint failed: {}", sqlite3_errmsg(db_));
        lock.lock();
    }
}

}  // namespace web
