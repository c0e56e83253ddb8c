// The shipped Arabic table against everything that looks texts up in it: the keys the game's
// code passes literally, the keys that scene, prefab and asset files name, the keys every
// mission's title and description follow, and the keys the game's screens and story use.
// A key that any of these needs and the table lacks would show as an empty label.
//
// The code scan reads every game source (comments stripped) for a string literal in a place
// that takes a key (docs/localization.md lists them):
//   GetLocalizedTextValue("k" ...)   GetLocalizedTextValueArgs("k" ...)
//   SetupMessage("k" ...)   ShowQuestionPopup("k" ...)   SetupWindow("k" ...)   Show("k" ...)
//   SetupAndShow(isMajor, "k" ...)   ShowPopup(..., "k")   sentance = "k"   OneLine("k" ...)
//   return "some_key";   (a snake_case literal with an underscore, as functions that pick a key
//                         return it: QuestsManager::ConversationKey)
// The asset scan reads every JSON file under assets/ (the table aside): the "key" of a
// LocalizedText component and every string of the fields sentance, questTitle, questTextKey,
// questionTitle, details, kpiKeys and kpiDetailsKeys.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/JsonFile.h"
#include "localization/LocalizationManager.h"
#include "support/TextFiles.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = MARVOLT_SOURCE_ASSETS;
const fs::path kSourceRoot = kAssets.parent_path();
const fs::path kTable = kAssets / "LocalizationData" / "Text_Localization_arabic.json";


// The source text with comments blanked out and string literals kept.
std::string WithoutComments(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size();) {
        if (source.compare(i, 2, "//") == 0) {
            while (i < source.size() && source[i] != '\n') ++i;
        } else if (source.compare(i, 2, "/*") == 0) {
            const size_t end = source.find("*/", i + 2);
            i = end == std::string::npos ? source.size() : end + 2;
            out += ' ';
        } else if (source[i] == '"' || source[i] == '\'') {
            const char quote = source[i];
            out += source[i++];
            while (i < source.size() && source[i] != quote && source[i] != '\n') {
                if (source[i] == '\\' && i + 1 < source.size()) out += source[i++];
                out += source[i++];
            }
            if (i < source.size()) out += source[i++];
        } else {
            out += source[i++];
        }
    }
    return out;
}

// Key -> the first place that uses it.
using Uses = std::map<std::string, std::string>;

void Use(Uses& uses, const std::string& key, const std::string& where) {
    uses.emplace(Managers::LocalizationManager::ToLowerAscii(key), where);
}

// Every key literal of a (comment-free) source text.
void KeysInSource(const std::string& code, const std::string& where, Uses& uses) {
    static const std::regex patterns[] = {
        std::regex(R"re(GetLocalizedTextValue(?:Args)?\(\s*"([^"\\]*)")re"),
        std::regex(R"re(\b(?:SetupMessage|ShowQuestionPopup|SetupWindow|Show|OneLine)\(\s*"([^"\\]*)")re"),
        std::regex(R"re(\bSetupAndShow\([^;"(),]*,\s*"([^"\\]*)")re"),
        std::regex(R"re(\bShowPopup\([^;]*,\s*"([^"\\]*)"\s*\))re"),
        std::regex(R"re(\bsentance\s*=\s*"([^"\\]*)")re"),
        std::regex(R"re(\breturn\s+"([a-z][a-z0-9]*(?:_[a-z0-9]+)+)"\s*;)re"),
        // The account forms: a question, an error label's key, a refused field's key.
        std::regex(R"re(\bAsk\(\s*"([^"\\]*)")re"),
        std::regex(R"re(\bShowError\([^;"]*,\s*"([^"\\]*)"\s*\))re"),
        std::regex(R"re(\bRefused\(\s*"[^"]*",\s*"([^"\\]*)"\s*\))re"),
        std::regex(R"re(\bAccountFields::Email\([^;"]*,\s*"([^"\\]*)"\s*\))re"),
    };
    for (const std::regex& pattern : patterns)
        for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it)
            Use(uses, (*it)[1].str(), where);
}

Uses KeysInCode() {
    Uses uses;
    for (const char* folder : {"core", "missions", "inventory", "api", "localization", "audio", "ui", "gameplay",
                               "dialogue", "multiplayer", "app", "frontend"}) {
        const fs::path root = kSourceRoot / folder;
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string code = WithoutComments(testing_support::ReadText(entry.path()));
            const std::string where = fs::relative(entry.path(), kSourceRoot).string();
            KeysInSource(code, where, uses);
        }
    }
    return uses;
}

void CollectAssetKeys(const engine::Json& json, const std::string& where, Uses& uses) {
    static const std::set<std::string> keyFields = {"sentance", "questTitle", "questTextKey", "questionTitle", "details",
                                                    "kpiKeys", "kpiDetailsKeys"};
    if (json.is_array()) {
        for (const auto& element : json) CollectAssetKeys(element, where, uses);
        return;
    }
    if (!json.is_object()) return;
    const auto type = json.find("type");  // a record may have a numeric field named type
    const bool binding = type != json.end() && type->is_string() && type->get<std::string>() == "LocalizedText";
    if (binding && json.contains("key") && json["key"].is_string())
        if (const std::string key = json["key"]; key.find_first_not_of(' ') != std::string::npos) Use(uses, key, where);
    for (const auto& [name, value] : json.items()) {
        if (keyFields.contains(name)) {
            if (value.is_string()) Use(uses, value.get<std::string>(), where);
            if (value.is_array())
                for (const auto& item : value)
                    if (item.is_string()) Use(uses, item.get<std::string>(), where);
        }
        CollectAssetKeys(value, where, uses);
    }
}

Uses KeysInAssets() {
    Uses uses;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.path().extension() != ".json" || entry.path() == kTable) continue;
        engine::Json json;
        std::string error;
        const std::string where = fs::relative(entry.path(), kSourceRoot).string();
        EXPECT_TRUE(engine::JsonFile::Load(entry.path(), json, &error)) << where << ": " << error;
        CollectAssetKeys(json, where, uses);
    }
    return uses;
}

// PlantFlag -> plant_flag, BuildChargeStation1 -> build_charge_station1.
std::string Snake(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            if (!out.empty()) out += '_';
            out += char(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

// The mission identifiers, read from their enumeration.
std::vector<std::string> QuestIds() {
    const std::string source = WithoutComments(testing_support::ReadText(kSourceRoot / "missions" / "QuestID.h"));
    std::vector<std::string> ids;
    static const std::regex enumerator(R"re(\b([A-Z][A-Za-z0-9]*)\s*=\s*\d+)re");
    for (std::sregex_iterator it(source.begin(), source.end(), enumerator), end; it != end; ++it)
        if ((*it)[1] != "None") ids.push_back((*it)[1]);
    return ids;
}

class ShippedTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        table().clear();  // a repeated run of the suite reads the table again
        engine::Json json;
        std::string error;
        ASSERT_TRUE(engine::JsonFile::Load(kTable, json, &error)) << error;
        for (const auto& item : json.at("Result")) {
            const std::string key = item.at("key");
            EXPECT_TRUE(table().emplace(key, item.at("value").get<std::string>()).second) << "duplicate key " << key;
        }
    }
    static std::map<std::string, std::string>& table() {
        static std::map<std::string, std::string> t;
        return t;
    }
    static void ExpectInTable(const Uses& uses) {
        for (const auto& [key, where] : uses) EXPECT_TRUE(table().contains(key)) << "\"" << key << "\", used in " << where;
    }
};

TEST_F(ShippedTable, EveryKeyIsLowerCaseAndEveryValueIsArabicText) {
    ASSERT_GT(table().size(), 100u);
    static const std::regex keyForm("[a-z0-9_]+");
    for (const auto& [key, value] : table()) {
        EXPECT_TRUE(std::regex_match(key, keyForm)) << key;
        // Arabic letters are two-byte UTF-8 sequences starting with 0xD8..0xDB.
        const bool arabic = value.find_first_of("\xD8\xD9\xDA\xDB") != std::string::npos;
        EXPECT_TRUE(arabic) << key << " = " << value;
    }
}

TEST_F(ShippedTable, HasEveryKeyThatTheGamesCodeAndAssetsUse) {
    ExpectInTable(KeysInCode());
    ExpectInTable(KeysInAssets());
}

TEST_F(ShippedTable, HasATitleAndADescriptionForEveryMission) {
    const std::vector<std::string> ids = QuestIds();
    ASSERT_GE(ids.size(), 30u);
    for (const std::string& id : ids) {
        EXPECT_TRUE(table().contains("quest_" + Snake(id) + "_title")) << id;
        EXPECT_TRUE(table().contains("quest_" + Snake(id) + "_text")) << id;
    }
}

TEST_F(ShippedTable, HasTheTextsOfTheGamesScreensAndStory) {
    const char* named[] = {
        // narrator lines after missions, and the story's fixed lines
        "after_flag", "before_dig", "after_greenhouse_build", "after_water_search", "after_water_build",
        "after_seeds_planting", "after_water_delivery_greenhouse", "after_air_search", "after_air_build",
        "after_air_delivery_base", "before_puzzle_box", "thank_you", "question_3_ui", "fix_station",
        // mission results and the HUD's questions
        "mission_accomplished", "mission_accomplished_last", "cancel_build_mission", "cancel_delivery_mission",
        "score_not_ready", "delete_some", "start", "get_box", "get_seeds",
        // station statuses
        "station_status_missing", "station_status_progressing", "station_status_complete", "station_status_broken",
        // score praise and skills
        "good", "very_good", "excellent", "communication_skill", "decision_skill", "creativity_skill",
        "compassion_skill", "control_skill", "flexibility_skill",
        // store and analysis
        "upgrade_buy", "upgrade_bought", "not_enough_marvoltites", "vehicle_analyze_count",
        // account errors
        "incorrect_email", "check_email", "incorrect_phone", "check_phone", "incorrect_password", "check_password",
        "duplicate_phone",
        // save choices and the lobby
        "sending_save_progress", "upload_save_error_option", "download_save_error_option", "download_save_option",
        "play_again", "finished_online_missions", "try_join_again",
    };
    for (const char* key : named) EXPECT_TRUE(table().contains(key)) << key;
}

TEST(KeyScan, FindsKeysInEachPlaceThatTakesOne) {
    // The scan itself, on a made-up source: it must see every form and skip comments.
    const std::string source = WithoutComments(R"(
        // GetLocalizedTextValue("in_a_comment", "")
        auto a = texts->GetLocalizedTextValue("first", "");
        okWindow->SetupMessage("second", nullptr);
        popup->SetupAndShow(true, "third", message);
        hud->ShowPopup(true, false, text, nullptr, "fourth");
        line.sentance = "fifth";
        auto d = Dialogue::OneLine("sixth", true);
        const char* url = "http://example.com"; /* Show("in_a_block") */
        case QuestID::PlantFlag: return "seventh_key";
        return "notakey"; return "Not_a_key"; return "not a_key";
    )");
    Uses found;
    KeysInSource(source, "test", found);
    std::set<std::string> keys;
    for (const auto& [key, where] : found) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"first", "second", "third", "fourth", "fifth", "sixth", "seventh_key"}));
    EXPECT_EQ(Snake("BuildChargeStation1"), "build_charge_station1");
}

}  // namespace
