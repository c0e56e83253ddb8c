#include "services/web/SqliteCheckpointer.h"

#include <pthread.h>
#include <sqlite3.h>

#include "engine/log/Debug.h"
#include "services/web/SqliteDatabase.h"

namespace web {

SqliteCheckpointer::SqliteCheckpointer(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::string what = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw SqlError("cannot open SQLite database " + path + " for checkpoints: " + what);
    }
    SqliteDatabase::RetryWhenBusy(db_);
    // A connection learns that the file is in WAL mode only when it first reads it; until then
    // a checkpoint call does nothing at all.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string what = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw SqlError("cannot read SQLite database " + path + " for checkpoints: " + what);
    }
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
        Checkpoint();
        lock.lock();
    }
}

void SqliteCheckpointer::Checkpoint() {
    // Passive: copies what it can without waiting for, or blocking, the writer.
    int logFrames = 0;
    int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr);
    // Under steady writing a passive checkpoint never finds the log fully copied, and the log
    // only starts over once it is. A restart checkpoint holds the writer back for the few frames
    // written since the passive one, then lets the log start over from its beginning.
    if (code == SQLITE_OK && logFrames >= kRestartFrames)
        code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    if (code != SQLITE_OK && code != SQLITE_BUSY)
        engine::Debug::LogWarningf("SQLite checkpoint failed: {}", sqlite3_errmsg(db_));
}

}  // namespace web
