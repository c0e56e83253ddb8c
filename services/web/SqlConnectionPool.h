#pragma once
// A fixed set of database connections shared by the service's threads, so that requests on
// PostgreSQL run side by side instead of queueing behind one connection.
//
// The pool is a BasicLockable: lock() waits for a free connection and leases it to the calling
// thread until unlock(); Leased() is the connection of the calling thread meanwhile. So code
// written as "std::lock_guard lock(pool); pool.Leased().Query(...)" holds one connection for its
// transaction, and with one connection the pool is a plain mutex.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "services/web/SqlDatabase.h"

namespace web {

class SqlConnectionPool {
public:
    // At least one connection.
    explicit SqlConnectionPool(std::vector<std::unique_ptr<SqlDatabase>> connections);
    SqlConnectionPool(const SqlConnectionPool&) = delete;
    SqlConnectionPool& operator=(const SqlConnectionPool&) = delete;

    void lock();
    void unlock();
    // The connection the calling thread holds from this pool; only between lock and unlock.
    SqlDatabase& Leased() const;
    std::size_t Size() const { return connections_.size(); }

    // Stands for the calling thread's leased connection: pool's db_->Query(...) and *db_.
    class ThreadConnection {
    public:
        explicit ThreadConnection(const SqlConnectionPool& pool) : pool_(pool) {}
        SqlDatabase* operator->() const { return &pool_.Leased(); }
        SqlDatabase& operator*() const { return pool_.Leased(); }

    private:
        const SqlConnectionPool& pool_;
    };

private:
    std::vector<std::unique_ptr<SqlDatabase>> connections_;
    std::mutex mutex_;
    std::condition_variable released_;
    std::vector<SqlDatabase*> free_;
};

}  // namespace web
