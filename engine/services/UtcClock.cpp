/*
 * Gives the system time until a replacement is set, and then the stored time, which a read moves
 * on by its step. UnixSeconds reads through Now, so it uses up a step too.
 */
#include "engine/services/UtcClock.h"

#include <optional>

namespace engine {
namespace {

struct Replacement {
    UtcClock::TimePoint next;
    UtcClock::Duration step{};
};

std::optional<Replacement>& TheReplacement() {
    static std::optional<Replacement> replacement;
    return replacement;
}

}  // namespace

UtcClock::TimePoint UtcClock::Now() {
    auto& replacement = TheReplacement();
    if (!replacement) return std::chrono::system_clock::now();
    // The time is taken before the step is added: start 10 s and step 2 s give 10, 12, 14.
    const TimePoint now = replacement->next;
    replacement->next += replacement->step;
    return now;
}

std::int64_t UtcClock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void UtcClock::SetFixed(TimePoint time) { TheReplacement() = Replacement{time, Duration::zero()}; }

void UtcClock::SetStepped(TimePoint start, Duration step) { TheReplacement() = Replacement{start, step}; }

void UtcClock::Advance(Duration by) {
    auto& replacement = TheReplacement();
    if (!replacement) replacement = Replacement{std::chrono::system_clock::now(), Duration::zero()};
    // The step is left alone, so a stepped clock goes on stepping from the moved time.
    replacement->next += by;
}

void UtcClock::Reset() { TheReplacement().reset(); }

}  // namespace engine
