#pragma once
// The play time of the last days as an SVG bar chart drawn on the server, so that no script is
// needed to read it: one bar per day, its height the minutes with an action logged, its tooltip
// the number of actions. Read right to left like the page: the oldest day at the right.
#include <cstdint>
#include <string>
#include <vector>

#include "services/web/StorageRecords.h"

namespace web {

class ActivityChart {
public:
    static constexpr int kDays = 30;

    // days: any order, days outside the window are ignored; today: the window's last day.
    static std::string Svg(const std::vector<DayActivity>& days, std::int64_t today);
};

}  // namespace web
