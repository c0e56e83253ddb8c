#pragma once
// The Arabic titles of the game's missions and online levels, read from the game's own assets:
// the mission catalogue (data/missions/Quests.json: questID -> questTitle key), the text table
// (LocalizationData/Text_Localization_arabic.json: key -> Arabic), and the online levels
// (data/missions/OnlineQuests.json: OnlineID -> name).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace web {

class MissionTitles {
public:
    MissionTitles() = default;
    // Missing or unreadable files are logged and leave their titles unknown.
    static MissionTitles Load(const std::string& assetsDir);

    std::optional<std::string> Mission(std::int64_t questID) const;
    std::optional<std::string> OnlineLevel(std::int64_t onlineID) const;

private:
    std::map<std::int64_t, std::string> missions_;
    std::map<std::int64_t, std::string> onlineLevels_;
};

}  // namespace web
