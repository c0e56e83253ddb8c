#pragma once
// Keeps the number of open client connections under a cap set below the process's descriptor
// limit, so that a flood of idle sockets can never leave the service unable to accept (every
// accept failing with "Too many open files"). When the cap is reached, the connection that has
// been idle the longest (waiting for a request) makes room for the new one.
//
// Thread-safe: sessions on every io_context register here.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace web {

class ConnectionLimiter {
public:
    using Close = std::function<void()>;

    explicit ConnectionLimiter(std::size_t maxConnections);

    // Registers an open connection; close shuts it from any thread. Returns its id.
    std::uint64_t Add(Close close);
    void Remove(std::uint64_t id);
    // Idle: waiting for the next request.
    void SetIdle(std::uint64_t id, bool idle);

    enum class Room {
        Made,  // under the cap, or the connection idle the longest was told to close
        Wait,  // many closes are still on their way: try again in a moment
        None,  // at the cap and every connection busy: refuse the new one
    };
    // Called before a new connection is added; keeps the descriptors in use bounded.
    Room MakeRoom();
    std::size_t Open() const;
    std::size_t Max() const { return max_; }

    // The descriptor limit raised as far as the system allows; returns the new soft limit.
    static std::uint64_t RaiseDescriptorLimit();
    // Connections to allow under a descriptor limit: the rest is kept for the database, the log
    // files and the listening socket.
    static std::size_t CapFor(std::uint64_t descriptorLimit);

private:
    struct Entry {
        Close close;
        std::uint64_t idleSince = 0;  // 0: busy
        bool closing = false;
    };
    std::size_t max_;
    mutable std::mutex mutex_;
    std::uint64_t nextId_ = 1, nextIdleTick_ = 1;
    std::size_t closing_ = 0;
    std::map<std::uint64_t, Entry> open_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> idle_;  // (idleSince, id), oldest first
};

}  // namespace web
