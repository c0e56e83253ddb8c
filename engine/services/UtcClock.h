#pragma once
// The current UTC time of the wall clock (for timestamps sent to the web service and kept in
// saves; game time is Time's business). Tests replace it with a fixed or stepped time.
#include <chrono>
#include <cstdint>

namespace engine {

class UtcClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    static TimePoint Now();
    // Whole seconds since 1970-01-01 00:00:00 UTC, the fraction cut off.
    static std::int64_t UnixSeconds();

    // Tests: Now() gives `time` from now on.
    static void SetFixed(TimePoint time);
    // Tests: Now() gives `start`, then start + step, start + 2 step, ... one step per call.
    static void SetStepped(TimePoint start, Duration step);
    // Tests: moves the replaced time on by `by` (fixes it at the real time first if needed).
    static void Advance(Duration by);
    // Back to the real clock.
    static void Reset();
};

}  // namespace engine
