#pragma once
// How one client behaves: its traffic against the rate limit, and the strikes it collects for
// malformed or hostile packets. The room service removes a client whose strikes reach the limit
// within the strike memory, so a peer that keeps misbehaving costs the server little and
// reaches nobody, while an honest client that trips once (a stale view after a race) stays.
//
// The numbers are documented in docs/rooms-protocol.md (section 10); an honest game client
// sends a few state streams at 10 to 20 messages a second and an occasional remote call, far
// below them.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "services/rooms/TokenBucket.h"

namespace rooms {

class ClientConduct {
public:
    using Clock = TokenBucket::Clock;

    struct Limits {
        double packetsPerSecond = 200;
        double packetBurst = 400;
        double bytesPerSecond = 256 * 1024;
        double byteBurst = 512 * 1024;
        std::size_t strikeLimit = 8;
        std::chrono::seconds strikeMemory{60};
        // A client over the rate limit gets at most one strike in this time, however much it sends.
        std::chrono::milliseconds rateStrikeInterval{1000};
    };

    enum class Verdict {
        Accepted,
        Dropped,            // over the rate limit
        DroppedWithStrike,  // over the rate limit, and the first drop of its interval
    };

    ClientConduct() : ClientConduct(Limits{}, Clock::time_point{}) {}
    ClientConduct(const Limits& limits, Clock::time_point now);

    // Whether a packet of `bytes` arriving at `now` is within the client's rate.
    Verdict Admit(std::size_t bytes, Clock::time_point now);
    // Records a strike; true when the client has now reached the limit.
    bool Strike(Clock::time_point now);
    // Strikes given within the strike memory before `now`.
    std::size_t Strikes(Clock::time_point now);
    std::size_t StrikeLimit() const { return limits_.strikeLimit; }
    std::uint64_t DroppedPackets() const { return dropped_; }

private:
    void Forget(Clock::time_point now);

    Limits limits_;
    TokenBucket packets_;
    TokenBucket bytes_;
    std::deque<Clock::time_point> strikes_;
    std::uint64_t dropped_ = 0;
    bool rateStruck_ = false;
    Clock::time_point lastRateStrike_{};
};

}  // namespace rooms
