#include "services/web/portal/LearnerOverview.h"

#include <algorithm>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "services/web/Storage.h"
#include "services/web/portal/ActionSentence.h"
#include "services/web/portal/ActivityChart.h"
#include "services/web/portal/MissionTitles.h"
#include "services/web/portal/PortalDates.h"

namespace web {
namespace {

// Pages of the newest actions read while looking for learning actions among them.
constexpr std::size_t kActionsPerPage = 200;
constexpr int kMostPages = 5;

// Each distinct thing (mission id, level number) once, in order of first arrival, dated by its
// earliest logged completion; the storage has already joined equal data texts. The sentence
// comes from ActionSentence, so a title reads the same in both lists.
std::vector<DatedLine> FirstCompletions(const std::vector<LoggedAction>& actions, const char* idField,
                                        const MissionTitles& titles) {
    std::vector<std::pair<std::int64_t, std::string>> firsts;  // earliest ticks, sentence
    std::map<std::string, std::size_t> indexOf;
    for (const LoggedAction& action : actions) {
        nlohmann::json data = nlohmann::json::parse(action.data, nullptr, false);
        std::string id = data.is_object() && data.contains(idField) ? data[idField].dump() : action.data;
        auto [known, added] = indexOf.emplace(id, firsts.size());
        if (!added) {
            firsts[known->second].first = std::min(firsts[known->second].first, action.Ticks());
            continue;
        }
        firsts.emplace_back(action.Ticks(), ActionSentence::Describe(action, titles).value_or(""));
    }
    std::vector<DatedLine> lines;
    for (const auto& [ticks, sentence] : firsts) lines.push_back({PortalDates::DateOfTicks(ticks), sentence});
    return lines;
}

// The learning actions among the newest to arrive, shown by their own time: a queued action
// that arrives late still takes its place among the others.
std::vector<DatedLine> RecentLearningActions(Storage& storage, const MissionTitles& titles, std::int64_t accountId) {
    std::vector<std::pair<LoggedAction, std::string>> found;
    std::int64_t before = 0;
    for (int page = 0; page < kMostPages && found.size() < LearnerOverview::kRecentActions; ++page) {
        auto actions = storage.LatestActions(accountId, before, kActionsPerPage);
        for (LoggedAction& action : actions) {
            if (found.size() == LearnerOverview::kRecentActions) break;
            if (auto sentence = ActionSentence::Describe(action, titles)) found.emplace_back(std::move(action), *sentence);
        }
        if (actions.size() < kActionsPerPage) break;
        before = actions.back().id;
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first.Ticks() > b.first.Ticks(); });
    std::vector<DatedLine> lines;
    for (const auto& [action, sentence] : found) lines.push_back({PortalDates::DateOfTicks(action.Ticks()), sentence});
    return lines;
}

}  // namespace

LearnerOverview LearnerOverview::Gather(Storage& storage, const MissionTitles& titles, const Account& account,
                                        std::int64_t nowTicks) {
    LearnerOverview overview;
    overview.name = account.name;
    overview.skills = SkillReport::Build(storage.ActionCounts(account.id));
    overview.missions = FirstCompletions(storage.FirstActionsOfType(account.id, "CompletedQuest"), "questID", titles);
    overview.onlineLevels = FirstCompletions(storage.FirstActionsOfType(account.id, "CompleteOnlineLevel"), "Level", titles);
    overview.today = PortalDates::DayOfTicks(nowTicks);
    overview.days = storage.Activity(account.id, (overview.today - ActivityChart::kDays + 1) * PortalDates::kTicksPerDay);
    overview.recentActions = RecentLearningActions(storage, titles, account.id);
    return overview;
}

}  // namespace web
