#pragma once
// The game's times are 100 ns ticks since 1 January of the year 1 (UTC); the portal shows them
// as calendar dates, by UTC days.
#include <cstdint>
#include <string>

namespace web {

class PortalDates {
public:
    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;

    static std::int64_t DayOfTicks(std::int64_t ticks) { return ticks / kTicksPerDay; }
    // "2026-12-30"
    static std::string DateOfDay(std::int64_t day);
    static std::string DateOfTicks(std::int64_t ticks) { return DateOfDay(DayOfTicks(ticks)); }
    // "30/12", for the chart's axis.
    static std::string MonthAndDayOfDay(std::int64_t day);
};

}  // namespace web
