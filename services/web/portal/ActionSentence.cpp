/*
 * Turns a logged action into an Arabic sentence by its type, adding a detail from its JSON data
 * for a few types. Describe picks the sentence; the helpers read fields leniently, so missing or
 * malformed data leads to a more general sentence and not to an error. Titles come from
 * MissionTitles, and nothing is kept between calls.
 */
#include "services/web/portal/ActionSentence.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "services/web/portal/MissionTitles.h"

namespace web {
namespace {

using Json = nlohmann::json;

// The logged data as JSON; an object with nothing in it when it is not JSON at all.
Json DataOf(const LoggedAction& action) {
    // With exceptions turned off, a text that does not parse gives a discarded value, which is not
    // an object and so ends up as the empty one.
    Json json = Json::parse(action.data, nullptr, false);
    return json.is_object() ? json : Json::object();
}

// Whole numbers and booleans come back as their JSON text, such as 5 or true. Fractions, null,
// arrays and objects count as absent.
std::string TextField(const Json& data, const char* key) {
    auto found = data.find(key);
    if (found == data.end()) return "";
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer() || found->is_boolean()) return found->dump();
    return "";
}

// Takes a JSON integer or a string of digits, so 12 and "12" name the same mission. A string with
// a sign, a space or a decimal point gives no number.
std::optional<std::int64_t> WholeNumber(const Json& data, const char* key) {
    auto found = data.find(key);
    if (found == data.end()) return std::nullopt;
    if (found->is_number_integer()) return found->get<std::int64_t>();
    if (!found->is_string()) return std::nullopt;
    const std::string text = found->get<std::string>();
    // Eighteen digits always fit in 64 bits, so stoll below cannot throw for overflow; nineteen
    // might not.
    if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(text);
}

// The feeling window's choices are logged by the names of its toggles ("happyToggle").
std::string Feeling(std::string choice) {
    // The cast to unsigned char matters, as tolower is undefined for the negative values a plain
    // char may hold.
    std::transform(choice.begin(), choice.end(), choice.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const std::pair<const char*, const char*> kFeelings[] = {
        {"laugh", "ضاحك"}, {"wink", "مرح"}, {"happy", "سعيد"}, {"cry", "حزين"}, {"stress", "متوتر"}, {"angry", "غاضب"},
    };
    // The name may stand anywhere in the choice, so "happytoggle" matches "happy". The first match
    // in table order wins, and an unknown choice gives an empty text.
    for (const auto& [name, arabic] : kFeelings)
        if (choice.find(name) != std::string::npos) return arabic;
    return "";
}

// The title is looked up only when there is an id. No id and an id without a title both lead to
// the sentence that names no mission.
std::string CompletedMission(const LoggedAction& action, const MissionTitles& titles) {
    auto id = WholeNumber(DataOf(action), "questID");
    auto title = id ? titles.Mission(*id) : std::nullopt;
    return title ? "أكمل المهمة «" + *title + "»." : "أكمل مهمة.";
}

std::string CompletedOnlineLevel(const LoggedAction& action, const MissionTitles& titles) {
    auto level = WholeNumber(DataOf(action), "Level");
    auto title = level ? titles.OnlineLevel(*level) : std::nullopt;
    if (title) return "أكمل مع لاعب آخر المرحلة «" + *title + "» عبر الإنترنت.";
    return "أكمل مع لاعب آخر مرحلة عبر الإنترنت.";
}

std::string ChosenFeeling(const LoggedAction& action) {
    const std::string feeling = Feeling(TextField(DataOf(action), "Choice"));
    return feeling.empty() ? "اختار شعورًا في نافذة المشاعر." : "اختار في نافذة المشاعر أنه يشعر بأنه " + feeling + ".";
}

std::string Donation(const LoggedAction& action) {
    const std::string answer = TextField(DataOf(action), "DonateMarvoltite");
    // Both spellings occur as input here: TextField writes a JSON boolean in lower case, while a
    // string keeps its own capitals.
    if (answer == "True" || answer == "true") return "وافق على التبرع بالمارفولتيت للمستعمرة.";
    if (answer == "False" || answer == "false") return "قرر ألا يتبرع بالمارفولتيت للمستعمرة.";
    return "أجاب عن سؤال التبرع للمستعمرة.";
}

}  // namespace

// Types are compared exactly, capitals included. An empty result tells LearnerOverview to leave
// the action out of the recent ones, so a new type stays hidden there until it gets a line here.
std::optional<std::string> ActionSentence::Describe(const LoggedAction& action, const MissionTitles& titles) {
    const std::string& type = action.type;
    if (type == "CorrectAnswer") return "أجاب إجابة صحيحة عن سؤال.";
    if (type == "WrongAnswer") return "أجاب إجابة خاطئة عن سؤال.";
    if (type == "TryAgain") return "اختار أن يحاول الإجابة من جديد.";
    if (type == "DontTryAgain") return "اختار ألا يحاول الإجابة من جديد.";
    if (type == "Feeling") return ChosenFeeling(action);
    if (type == "ChooseInfoSource") return "اختار مصدرًا للمعلومات.";
    if (type == "DonateMarvoltite") return Donation(action);
    if (type == "CompletedQuest") return CompletedMission(action, titles);
    if (type == "CompleteOnlineLevel") return CompletedOnlineLevel(action, titles);
    if (type == "SolvedBoxPuzzle") return "حلّ لغز الصندوق المقفل.";
    if (type == "QuitBoxPuzzle") return "أغلق لغز الصندوق المقفل قبل أن يحله.";
    if (type == "BatteryCharge") return "شحن بطارية الروبوت في محطة الشحن.";
    if (type == "EnergyDepleted") return "نفدت طاقة الروبوت.";
    if (type == "boughtTool") return "اشترى أداة من المتجر.";
    if (type == "upgrade") return "اشترى تطويرًا من المتجر.";
    return std::nullopt;
}

}  // namespace web
