/*
 * Lends pooled connections to threads. lock moves a pointer from the shared free list to a
 * thread-local lease list, Leased looks it up there without the mutex, and unlock moves it back
 * and wakes one waiter.
 */
#include "services/web/SqlConnectionPool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace web {
namespace {

// The connections the current thread holds, one per pool it has locked.
thread_local std::vector<std::pair<const SqlConnectionPool*, SqlDatabase*>> leases;

}  // namespace

SqlConnectionPool::SqlConnectionPool(std::vector<std::unique_ptr<SqlDatabase>> connections)
    : connections_(std::move(connections)) {
    if (connections_.empty()) throw std::invalid_argument("a connection pool needs at least one connection");
    for (const auto& connection : connections_) free_.push_back(connection.get());
}

void SqlConnectionPool::lock() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !free_.empty(); });
    // A thread locking the same pool twice takes a second connection, and with a pool of one waits
    // for itself forever.
    leases.emplace_back(this, free_.back());
    free_.pop_back();
}

void SqlConnectionPool::unlock() {
    // The lease is found only in the calling thread's list, so the thread that locked must unlock.
    auto lease = std::find_if(leases.begin(), leases.end(), [this](const auto& held) { return held.first == this; });
    SqlDatabase* connection = lease->second;
    leases.erase(lease);
    {
        std::lock_guard lock(mutex_);
        free_.push_back(connection);
    }
    released_.notify_one();
}

SqlDatabase& SqlConnectionPool::Leased() const {
    for (const auto& [pool, connection] : leases)
        if (pool == this) return *connection;
    throw std::logic_error("no connection of this pool is held by the calling thread");
}

}  // namespace web
