#include "services/rooms/TokenBucket.h"

#include <algorithm>

namespace rooms {

TokenBucket::TokenBucket(double capacity, double refillPerSecond, Clock::time_point now)
    : capacity_(capacity), refillPerSecond_(refillPerSecond), tokens_(capacity), last_(now) {}

void TokenBucket::Refill(Clock::time_point now) {
    // A clock that goes back (never with steady_clock, but a test may) refills nothing.
    if (now <= last_) return;
    const double seconds = std::chrono::duration<double>(now - last_).count();
    tokens_ = std::min(capacity_, tokens_ + seconds * refillPerSecond_);
    last_ = now;
}

bool TokenBucket::Take(double amount, Clock::time_point now) {
    Refill(now);
    if (tokens_ < amount) return false;
    tokens_ -= amount;
    return true;
}

double TokenBucket::Tokens(Clock::time_point now) {
    Refill(now);
    return tokens_;
}

}  // namespace rooms
