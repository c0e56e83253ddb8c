/*
 * Draws a fixed window of days ending today as one SVG string. The given days are first sorted
 * into one slot per day, so gaps become empty bars; the busiest day then sets the scale for the
 * bars.
 */
#include "services/web/portal/ActivityChart.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "services/web/portal/PortalDates.h"

namespace web {
namespace {

constexpr int kWidth = 600, kHeight = 220, kTop = 24, kBottom = 30, kSide = 8;
// Integer division: (600 - 16) / 30 gives slots of 19 units, and the 14 left over stay free at the
// left.
constexpr int kSlot = (kWidth - 2 * kSide) / ActivityChart::kDays;

}  // namespace

std::string ActivityChart::Svg(const std::vector<DayActivity>& days, std::int64_t today) {
    std::array<DayActivity, kDays> window{};
    // Slot 0 is 29 days ago and slot 29 is today. Each slot gets its date first, so a day without
    // data still has one in its tooltip.
    for (int i = 0; i < kDays; ++i) window[i].day = today - (kDays - 1) + i;
    for (const DayActivity& day : days)
        if (day.day <= today && day.day > today - kDays) window[day.day - (today - kDays + 1)] = day;
    // Starting at 1 keeps the division by most valid when no day has any minutes.
    std::int64_t most = 1;
    for (const DayActivity& day : window) most = std::max(most, day.activeMinutes);

    std::int64_t totalMinutes = 0;
    for (const DayActivity& day : window) totalMinutes += day.activeMinutes;
    std::string svg = fmt::format(
        "<svg class=\"chart\" viewBox=\"0 0 {} {}\" role=\"img\" aria-labelledby=\"chart-title\" "
        "direction=\"rtl\" xmlns=\"http://www.w3.org/2000/svg\"><title id=\"chart-title\">دقائق اللعب في كل يوم من آخر {} يومًا، "
        "ومجموعها {} دقيقة</title>",
        kWidth, kHeight, kDays, totalMinutes);
    const int plot = kHeight - kTop - kBottom;
    svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#8a8f98\" stroke-width=\"1\"/>", kSide,
                       kTop + plot, kWidth - kSide, kTop + plot);
    // Under the rtl direction, the start of a text is its right end, so this one runs leftwards
    // from the right margin.
    svg += fmt::format("<text x=\"{}\" y=\"14\" font-size=\"12\" fill=\"#444\" text-anchor=\"start\">أعلى يوم: {} دقيقة</text>",
                       kWidth - kSide, most);
    for (int i = 0; i < kDays; ++i) {
        const DayActivity& day = window[i];
        // Day i counts from the right: the oldest day stands at the right edge.
        const int x = kWidth - kSide - (i + 1) * kSlot + 2;
        // The plot is 166 units high, so 30 minutes against a highest day of 60 give 83.
        // Multiplying before dividing keeps the fraction from being lost.
        const int height = int(day.activeMinutes * plot / most);
        const std::string date = PortalDates::DateOfDay(day.day);
        // A day with actions whose height comes to 0 is still drawn one unit high.
        svg += fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#2f7d6d\"><title>{}: {} دقيقة لعب، {} "
            "نشاط</title></rect>",
            x, kTop + plot - height, kSlot - 4, std::max(height, day.actions > 0 ? 1 : 0), date, day.activeMinutes,
            day.actions);
        // Labels are counted back from today, which always has one: slots 29, 24, 19, 14, 9 and 4.
        if ((kDays - 1 - i) % 5 == 0)
            svg += fmt::format("<text x=\"{}\" y=\"{}\" font-size=\"11\" fill=\"#444\" text-anchor=\"middle\">{}</text>",
                               x + (kSlot - 4) / 2, kHeight - 10, PortalDates::MonthAndDayOfDay(day.day));
    }
    svg += "</svg>";
    return svg;
}

}  // namespace web
