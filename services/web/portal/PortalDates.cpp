/*
 * Turns day numbers counted from the year 1 into date texts, by shifting them to the Unix epoch
 * and converting with integer arithmetic alone.
 */
#include "services/web/portal/PortalDates.h"

#include <fmt/format.h>

namespace web {
namespace {

// Day 0 is thus 0001-01-01, and day 719162 is 1970-01-01.
constexpr std::int64_t kDaysFromYearOneToUnixEpoch = 719162;

struct CivilDate {
    std::int64_t year;
    unsigned month, day;
};

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's civil_from_days).
CivilDate CivilFromUnixDays(std::int64_t z) {
    z += 719468;
    // Division truncates towards zero, so negative days are shifted first to round down.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    // Years are counted from March here, so January and February belong to the next calendar year:
    // z = 0 gives 369 + 1600 + 1 = 1970.
    return {std::int64_t(yoe) + era * 400 + (month <= 2), month, day};
}

}  // namespace

std::string PortalDates::DateOfDay(std::int64_t day) {
    CivilDate date = CivilFromUnixDays(day - kDaysFromYearOneToUnixEpoch);
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string PortalDates::MonthAndDayOfDay(std::int64_t day) {
    CivilDate date = CivilFromUnixDays(day - kDaysFromYearOneToUnixEpoch);
    return fmt::format("{}/{}", date.day, date.month);
}

}  // namespace web
