/*
 * Keeps a running count of what a mission still lacks. Read fills the rows from the screen's
 * texts, the queries look for short rows, and Collected updates a row without reading the screen
 * again.
 */
#include "bot/MaterialNeeds.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

namespace bot {

bool MaterialNeeds::Read(const std::vector<std::string>& counts, const std::vector<std::string_view>& sources, std::string& why) {
    if (counts.size() != sources.size()) {
        why = fmt::format("the mission's details list {} needs, not {}", counts.size(), sources.size());
        return false;
    }
    // Built aside and moved in at the end, so a failed Read leaves the earlier rows as they were.
    std::vector<Row> rows;
    for (size_t i = 0; i < counts.size(); ++i) {
        Row row{std::string(sources[i])};
        char rest = 0;
        // The extra %c catches trailing text: "1/2" converts two values and passes, while "1/2x"
        // converts three and is refused.
        if (std::sscanf(counts[i].c_str(), "%d/%d%c", &row.have, &row.need, &rest) != 2 || row.have < 0 || row.need < 0) {
            why = fmt::format("the need \"{}\" cannot be read", counts[i]);
            return false;
        }
        rows.push_back(std::move(row));
    }
    rows_ = std::move(rows);
    return true;
}

bool MaterialNeeds::Met() const {
    return std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.have >= row.need; });
}

bool MaterialNeeds::ToolShort() const {
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.source == kStore && row.have < row.need; });
}

std::string MaterialNeeds::NextPile() const {
    for (const Row& row : rows_)
        if (row.source != kStore && row.have < row.need) return row.source;
    return {};
}

void MaterialNeeds::Collected(std::string_view pile) {
    // Only the first short row takes the unit, so two rows with the same pile fill one after the
    // other, in the order NextPile reports them.
    for (Row& row : rows_)
        if (row.source == pile && row.have < row.need) {
            ++row.have;
            return;
        }
}

}  // namespace bot
