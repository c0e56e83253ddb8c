#pragma once
// A point in time in the 64-bit binary date form that the saves keep as decimal text
// (`CollectedItem.completedAt`, `CompletedQuest.completedAt`):
//   bits 0-61  a tick count in units of 100 ns since 0001-01-01 00:00:00,
//   bits 62-63 the kind: 00 unzoned, 01 UTC, 10 local.
// The local form stores the UTC moment's ticks (wrapped by adding 2^62 if the offset took them
// below zero), so it reads back as the same moment converted with the time zone in force when it
// is read. Time zones come from the C library (TZ, /etc/localtime).
//
// A local time made from a moment keeps that moment: in the hour that repeats when daylight
// saving ends one wall-clock time names two moments, and only the moment says which. A local
// time given as wall-clock ticks alone is converted by the zone's rules (mktime).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/UtcClock.h"

namespace Helpers {

class DateTime {
public:
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;
    DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

    // Now (engine::UtcClock) as local time.
    static DateTime Now();
    static DateTime FromUtc(engine::UtcClock::TimePoint utc);

    // The binary form; a local time is stored as its UTC moment.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);
    // The decimal text of the binary form, or none for a text that is not a 64-bit integer.
    static std::optional<DateTime> ParseBinaryText(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    Kind GetKind() const { return kind_; }
    // The moment in UTC: local times go back through the zone, unzoned ones are taken as UTC.
    std::int64_t UtcTicks() const;
    engine::UtcClock::TimePoint ToTimePoint() const;

    bool operator==(const DateTime& other) const = default;

private:
    static DateTime LocalAt(std::int64_t utcTicks);

    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
    std::optional<std::int64_t> utcTicks_;  // the moment of a local time made from one
};

}  // namespace Helpers
