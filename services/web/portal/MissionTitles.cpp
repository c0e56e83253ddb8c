/*
 * Loads titles once from three JSON files and then answers lookups by number. A mission's title
 * takes two steps, from its number to a text key and from there to the Arabic text, while an
 * online level carries its name itself. Bad entries are skipped one by one, so they do not cost
 * the others their titles.
 */
#include "services/web/portal/MissionTitles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace web {
namespace {

using Json = nlohmann::json;

Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    // A failed open shows in the stream, malformed text in the discarded value. The null returned
    // for both is neither object nor array, so callers treat it as having no entries.
    if (!in || json.is_discarded()) {
        engine::Debug::LogWarningf("The portal cannot read {}; its titles stay unknown", path.string());
        return Json();
    }
    return json;
}

std::string TextOf(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::map<std::string, std::string> ArabicTexts(const Json& table) {
    std::map<std::string, std::string> texts;
    if (!table.is_object() || !table.contains("Result") || !table["Result"].is_array()) return texts;
    // When a key occurs twice, the later text replaces the earlier one.
    for (const Json& entry : table["Result"])
        if (entry.is_object()) texts[TextOf(entry, "key")] = TextOf(entry, "value");
    return texts;
}

}  // namespace

MissionTitles MissionTitles::Load(const std::string& assetsDir) {
    const std::filesystem::path root(assetsDir);
    MissionTitles titles;
    const auto arabic = ArabicTexts(ReadJson(root / "LocalizationData" / "Text_Localization_arabic.json"));
    const Json quests = ReadJson(root / "data" / "missions" / "Quests.json");
    // Anything but an array is swapped for an empty one, since iterating over an object would
    // visit its values.
    for (const Json& quest : quests.is_array() ? quests : Json::array()) {
        if (!quest.is_object() || !quest.contains("questID") || !quest["questID"].is_number_integer()) continue;
        auto text = arabic.find(TextOf(quest, "questTitle"));
        // A title that is missing or empty is not stored, so Mission reports it as unknown and the
        // sentence goes without a title instead of showing empty quotes.
        if (text != arabic.end() && !text->second.empty()) titles.missions_[quest["questID"].get<std::int64_t>()] = text->second;
    }
    const Json levels = ReadJson(root / "data" / "missions" / "OnlineQuests.json");
    for (const Json& level : levels.is_array() ? levels : Json::array()) {
        if (!level.is_object() || !level.contains("OnlineID") || !level["OnlineID"].is_number_integer()) continue;
        if (std::string name = TextOf(level, "name"); !name.empty())
            titles.onlineLevels_[level["OnlineID"].get<std::int64_t>()] = name;
    }
    return titles;
}

// An unknown number is a normal result, for which ActionSentence has a general wording.
std::optional<std::string> MissionTitles::Mission(std::int64_t questID) const {
    auto found = missions_.find(questID);
    if (found == missions_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> MissionTitles::OnlineLevel(std::int64_t onlineID) const {
    auto found = onlineLevels_.find(onlineID);
    if (found == onlineLevels_.end()) return std::nullopt;
    return found->second;
}

}  // namespace web
