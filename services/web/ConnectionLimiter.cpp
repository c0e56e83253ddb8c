#include "services/web/ConnectionLimiter.h"

#include <sys/resource.h>

#include <algorithm>

namespace web {
namespace {

constexpr std::uint64_t kReservedDescriptors = 64;
constexpr std::uint64_t kMaxDescriptors = 1 << 20;  // an unlimited hard limit is taken as this
// Connections told to close but not closed yet still hold their descriptors; while this many
// are on their way out, new connections are refused instead of closing more.
constexpr std::size_t kMaxClosing = 16;

}  // namespace

ConnectionLimiter::ConnectionLimiter(std::size_t maxConnections) : max_(std::max<std::size_t>(1, maxConnections)) {}

std::uint64_t ConnectionLimiter::Add(Close close) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    open_.emplace(id, Entry{std::move(close)});
    return id;
}

void ConnectionLimiter::Remove(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    auto found = open_.find(id);
    if (found == open_.end()) return;
    idle_.erase({found->second.idleSince, id});
    if (found->second.closing) --closing_;
    open_.erase(found);
}

void ConnectionLimiter::SetIdle(std::uint64_t id, bool idle) {
    std::lock_guard lock(mutex_);
    auto found = open_.find(id);
    if (found == open_.end() || found->second.closing) return;
    Entry& entry = found->second;
    idle_.erase({entry.idleSince, id});
    entry.idleSince = idle ? nextIdleTick_++ : 0;
    if (idle) idle_.insert({entry.idleSince, id});
}

ConnectionLimiter::Room ConnectionLimiter::MakeRoom() {
    Close close;
    {
        std::lock_guard lock(mutex_);
        if (open_.size() - closing_ < max_) return Room::Made;
        if (closing_ >= kMaxClosing) return Room::Wait;
        if (idle_.empty()) return Room::None;
        Entry& oldest = open_.at(idle_.begin()->second);
        idle_.erase(idle_.begin());
        // Counted until its session is gone: the socket closes on the session's own thread.
        oldest.closing = true;
        ++closing_;
        close = oldest.close;
    }
    close();
    return Room::Made;
}

std::size_t ConnectionLimiter::Open() const {
    std::lock_guard lock(mutex_);
    return open_.size();
}

std::uint64_t ConnectionLimiter::RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    const rlim_t hard = limit.rlim_max == RLIM_INFINITY ? kMaxDescriptors : limit.rlim_max;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur < hard) {
        limit.rlim_cur = hard;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur == RLIM_INFINITY ? kMaxDescriptors : std::uint64_t(limit.rlim_cur);
}

std::size_t ConnectionLimiter::CapFor(std::uint64_t descriptorLimit) {
    return std::size_t(descriptorLimit > 2 * kReservedDescriptors ? descriptorLimit - kReservedDescriptors
                                                                   : descriptorLimit / 2);
}

}  // namespace web
