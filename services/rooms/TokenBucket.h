#pragma once
// A token bucket: up to `capacity` tokens, refilled at `refillPerSecond`. Taking succeeds while
// tokens are left, so a client may burst up to the capacity and then keep the refill rate.
#include <chrono>

namespace rooms {

class TokenBucket {
public:
    using Clock = std::chrono::steady_clock;

    TokenBucket(double capacity, double refillPerSecond, Clock::time_point now);

    // Takes `amount` tokens if that many are left at `now`; otherwise takes none.
    bool Take(double amount, Clock::time_point now);
    double Tokens(Clock::time_point now);

private:
    void Refill(Clock::time_point now);

    double capacity_;
    double refillPerSecond_;
    double tokens_;
    Clock::time_point last_;
};

}  // namespace rooms
