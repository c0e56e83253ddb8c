/*
 * Converts between UTC ticks, local wall-clock ticks and the packed 64-bit form. Local dates made
 * from a moment come from LocalAt, which keeps the wall-clock ticks in ticks_ and the moment in
 * utcTicks_. UtcTicks hands that moment back and falls to the zone's rules only when there is
 * none, and ToBinary relies on it for local dates.
 */
#include "core/DateTime.h"

#include <charconv>
#include <ctime>

namespace Helpers {
namespace {

constexpr std::uint64_t kLocalMask = 0x8000000000000000ull;
constexpr std::uint64_t kUtcMask = 0x4000000000000000ull;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;
constexpr std::int64_t kTicksPerDay = 864'000'000'000ll;

std::int64_t UnixSecondsOf(std::int64_t utcTicks) {
    const std::int64_t sinceEpoch = utcTicks - DateTime::UnixEpochTicks;
    std::int64_t seconds = sinceEpoch / DateTime::TicksPerSecond;
    // Division rounds towards zero: one tick before 1970 gives 0 with remainder -1, and the step
    // down makes it second -1.
    if (sinceEpoch % DateTime::TicksPerSecond < 0) --seconds;  // floor, for moments before 1970
    return seconds;
}

// The zone's offset from UTC at a UTC moment, in ticks.
std::int64_t LocalOffsetTicksAt(std::int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>(UnixSecondsOf(utcTicks));
    std::tm local{};
    // When the C library cannot convert the moment, local time is taken to equal UTC.
    if (::localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

// The UTC moment of a local wall-clock time, by the zone's rules; the earlier moment of a
// wall-clock time that happens twice, as mktime chooses.
std::int64_t UtcTicksOfWallClock(std::int64_t wallTicks) {
    const std::int64_t wallSeconds = UnixSecondsOf(wallTicks);
    // mktime counts whole seconds, so the ticks below a second are set aside here and added back
    // at the end.
    const std::int64_t fraction = wallTicks - DateTime::UnixEpochTicks - wallSeconds * DateTime::TicksPerSecond;
    const std::time_t asUtc = static_cast<std::time_t>(wallSeconds);
    std::tm fields{};
    // Used only to split the wall-clock time into calendar fields; no zone is applied yet.
    if (::gmtime_r(&asUtc, &fields) == nullptr) return wallTicks;
    // Lets mktime decide whether daylight saving applies. The 0 left by gmtime_r would declare
    // standard time and shift summer times.
    fields.tm_isdst = -1;
    const std::time_t utc = ::mktime(&fields);
    // -1 is mktime's failure value but also the real second before 1970, so the offset is looked
    // up instead, as though the wall-clock time were UTC.
    if (utc == static_cast<std::time_t>(-1)) return wallTicks - LocalOffsetTicksAt(wallTicks);
    return static_cast<std::int64_t>(utc) * DateTime::TicksPerSecond + DateTime::UnixEpochTicks + fraction;
}

}  // namespace

DateTime DateTime::LocalAt(std::int64_t utcTicks) {
    DateTime local(utcTicks + LocalOffsetTicksAt(utcTicks), Kind::Local);
    // The constructor leaves this empty. Equality compares it too, so a date built from the same
    // wall-clock ticks alone is not equal to this one.
    local.utcTicks_ = utcTicks;
    return local;
}

DateTime DateTime::FromUtc(engine::UtcClock::TimePoint utc) {
    using namespace std::chrono;
    const std::int64_t utcTicks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                                      utc.time_since_epoch()).count() + UnixEpochTicks;
    return LocalAt(utcTicks);
}

DateTime DateTime::Now() { return FromUtc(engine::UtcClock::Now()); }

std::int64_t DateTime::UtcTicks() const {
    if (kind_ != Kind::Local) return ticks_;
    return utcTicks_ ? *utcTicks_ : UtcTicksOfWallClock(ticks_);
}

engine::UtcClock::TimePoint DateTime::ToTimePoint() const {
    using namespace std::chrono;
    const duration<std::int64_t, std::ratio<1, 10'000'000>> sinceEpoch(UtcTicks() - UnixEpochTicks);
    return engine::UtcClock::TimePoint(duration_cast<engine::UtcClock::Duration>(sinceEpoch));
}

std::int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case Kind::Local: {
            std::int64_t ticks = UtcTicks();
            // -1 becomes 2^62 - 1, which fits bits 0-61; left negative, its sign bits would also
            // fill bit 62. FromBinary undoes this for values in the last day below 2^62.
            if (ticks < 0) ticks += kTicksCeiling;
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMask);
        }
        case Kind::Utc: return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcMask);
        case Kind::Unspecified: break;
    }
    return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    // Tested before the UTC bit, so data with both bits set is read as local.
    if (bits & kLocalMask) {
        std::int64_t utcTicks = static_cast<std::int64_t>(bits & kTicksMask);
        // A moment stored wrapped (within a day below zero) comes back to its negative value.
        if (utcTicks > kTicksCeiling - kTicksPerDay) utcTicks -= kTicksCeiling;
        return LocalAt(utcTicks);
    }
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    return DateTime(ticks, (bits & kUtcMask) ? Kind::Utc : Kind::Unspecified);
}

std::optional<DateTime> DateTime::ParseBinaryText(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" is caught by ptr != end; a
    // number too large for 64 bits is caught by ec.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return FromBinary(value);
}

}  // namespace Helpers
