/*
 * Judges one client's packets by two token buckets and keeps a time-ordered list of its strikes.
 * Admit only returns a verdict; the caller must pass a DroppedWithStrike on to Strike for it to
 * count.
 */
#include "services/rooms/ClientConduct.h"

namespace rooms {

ClientConduct::ClientConduct(const Limits& limits, Clock::time_point now)
    : limits_(limits),
      packets_(limits.packetBurst, limits.packetsPerSecond, now),
      bytes_(limits.byteBurst, limits.bytesPerSecond, now) {}

ClientConduct::Verdict ClientConduct::Admit(std::size_t bytes, Clock::time_point now) {
    // Both buckets are asked, so a dropped packet costs tokens of neither.
    if (packets_.Tokens(now) >= 1 && bytes_.Tokens(now) >= static_cast<double>(bytes)) {
        packets_.Take(1, now);
        bytes_.Take(static_cast<double>(bytes), now);
        return Verdict::Accepted;
    }
    ++dropped_;
    // With an interval of 1000 ms, drops at 0, 400 and 1000 ms give a strike, a plain drop and a
    // strike.
    if (rateStruck_ && now - lastRateStrike_ < limits_.rateStrikeInterval) return Verdict::Dropped;
    rateStruck_ = true;
    lastRateStrike_ = now;
    return Verdict::DroppedWithStrike;
}

bool ClientConduct::Strike(Clock::time_point now) {
    strikes_.push_back(now);
    // The new strike is included, so with a limit of 8 the eighth remembered one returns true.
    return Strikes(now) >= limits_.strikeLimit;
}

std::size_t ClientConduct::Strikes(Clock::time_point now) {
    Forget(now);
    return strikes_.size();
}

// Strikes are added in time order, so the oldest is at the front and the loop can stop at the
// first one still remembered. A strike exactly strikeMemory old is forgotten.
void ClientConduct::Forget(Clock::time_point now) {
    while (!strikes_.empty() && now - strikes_.front() >= limits_.strikeMemory) strikes_.pop_front();
}

}  // namespace rooms
