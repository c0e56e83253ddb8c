#pragma once
// The game's one table of player-facing texts, in the active language (Arabic, the only one).
//
//   auto* texts = Managers::LocalizationManager::instance.Get();
//   label->text = texts->GetLocalizedTextValue("mission_accomplished", "");
//   label->text = texts->GetLocalizedTextValueArgs("points_earned", {"12"});   // "{0}" filled, digits Arabic-Indic
//
// The table is the text resource "LocalizationData/Text_Localization_<language>" (under the
// assets folder, see engine::Resources), shaped like a web-service answer:
//   {"Status":true,"code":200,"Errors":[],"Message":"","Result":[{"key":"start","value":"ابدأ"}, ...]}
// Keys are written in lower case: every lookup lower-cases the key it is given. A value may hold
// "<br>" for a line break and "{0}", "{1}"... for GetLocalizedTextValueArgs.
//
// The first LocalizationManager created becomes `instance` and loads the table at once; a later
// one does nothing. OnLanguageChange is raised each time a table has been loaded or replaced, so
// that bound labels (LocalizedText) fill themselves again.
//
// Everything runs on the main thread, listener registration included (the engine has no other
// thread that could touch it).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace Managers {

class LocalizationManager : public engine::Behaviour {
public:
    static constexpr std::string_view ARABIC = "arabic";
    static constexpr std::string_view kResourcePrefix = "LocalizationData/Text_Localization_";
    static constexpr std::string_view kNullKeyText = "'Null'";

    struct LocalizationItem {
        std::string key;
        std::string value;
        MARVOLT_FIELDS(LocalizationItem, key, value)
    };
    // The layout of the table resource; only Result is read.
    struct GetLangStringsResponse {
        bool Status = false;
        int64_t code = 0;
        std::vector<std::string> Errors;
        std::string Message;
        std::vector<LocalizationItem> Result;
        MARVOLT_FIELDS(GetLangStringsResponse, Status, code, Errors, Message, Result)
    };

    static inline engine::Ref<LocalizationManager> instance;
    // Raised each time a table has been loaded or replaced.
    static inline engine::Event<> OnLanguageChange;
    // Carried for the settings screens; nothing reads it.
    static inline bool isReloaded = false;

    std::string currentLanguage{ARABIC};

    void Awake() override;
    void OnDestroy() override;

    // The text of a key in the active language. A null key gives "'Null'". Before a table is
    // loaded: the key as given when defaultText is empty, else defaultText. A key the table
    // lacks gives defaultText as given (so "" for the usual callers).
    std::string GetLocalizedTextValue(std::string_view key, std::string_view defaultText = "");
    std::string GetLocalizedTextValue(const char* key, std::string_view defaultText = "");
    // Looks the key up, fills "{0}", "{1}"... with args, then turns the digits Arabic-Indic. No
    // table: the lower-cased key. Missing key: "". A placeholder without an argument stays as
    // written, with a warning.
    std::string GetLocalizedTextValueArgs(std::string_view key, const std::vector<std::string>& args);

    bool IsRTL() const { return currentLanguage == ARABIC; }
    bool IsArabic() const;
    bool GetIsReady() const { return isReady_; }

    // Replaces the whole table with these entries (a table that comes from elsewhere).
    void GetLangStringsCallback(const std::map<std::string, std::string>& keyValues);
    // Sets the label's text; with isAligned, aligns it top-right in Arabic, else top-left.
    void PopulateLocalizedText(engine::Text& label, std::string_view text, bool isAligned) const;

    // The table, in the order its entries were added (the resource's order).
    const std::vector<LocalizationItem>& LocalizedText() const { return entries_; }
    bool HasKey(std::string_view key) const;

    // Loads the table resource of currentLanguage (Arabic when there is none).
    void LoadDefaultLang();

    static std::string ToLowerAscii(std::string_view text);

private:
    void ClearTable();
    void AddEntry(std::string key, std::string value);
    // The entry's value with "<br>" turned into line feeds, stored back on first use.
    const std::string* FindValue(std::string_view lowerKey);
    void TableLoaded();

    std::vector<LocalizationItem> entries_;
    std::unordered_map<std::string, size_t> index_;
    std::vector<bool> lineBreaksDone_;
    bool isReady_ = false;
};

}  // namespace Managers
