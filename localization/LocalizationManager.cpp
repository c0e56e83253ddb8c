/*
 * Loads the text table and answers lookups by lower-cased key. Entries stay in a vector in the
 * order they were added, with index_ mapping a key to its position and lineBreaksDone_ holding one
 * flag per position. Both ways of filling the table clear it, add entries and finish in
 * TableLoaded, which marks it ready and tells the listeners. Until then lookups fall back to the
 * default text or the key.
 */
#include "localization/LocalizationManager.h"

#include <optional>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/runtime/World.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "localization/CompositeFormat.h"
#include "localization/LocalizeNumbers.h"

MARVOLT_COMPONENT(Managers::LocalizationManager)
MARVOLT_METHODS(Managers::LocalizationManager, LoadDefaultLang)

namespace Managers {
namespace {

constexpr std::string_view kLineBreakTag = "<br>";

void ReplaceLineBreaks(std::string& value) {
    // The search resumes behind the line feed just written, so "a<br><br>b" becomes two line feeds
    // between a and b.
    for (size_t at = value.find(kLineBreakTag); at != std::string::npos; at = value.find(kLineBreakTag, at + 1))
        value.replace(at, kLineBreakTag.size(), "\n");
}

// Nothing returned means the resource could not be loaded, which lets LoadDefaultLang try Arabic.
// A resource that loads but cannot be parsed gives an empty table instead, and no second try.
std::optional<LocalizationManager::GetLangStringsResponse> ReadTable(std::string_view resource) {
    std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) return std::nullopt;
    LocalizationManager::GetLangStringsResponse response;
    std::string error;
    if (!engine::FromJsonText(*text, response, &error)) {
        engine::Debug::LogErrorf("The text table \"{}\" cannot be read: {}", resource, error);
        return LocalizationManager::GetLangStringsResponse{};
    }
    if (!error.empty()) engine::Debug::LogWarningf("The text table \"{}\" has damaged entries: {}", resource, error);
    return response;
}

}  // namespace

void LocalizationManager::Awake() {
    if (instance) return;
    // Set before loading, because the load raises OnLanguageChange and the listening labels reach
    // the table through instance.
    instance = this;
    if (transform().parent() == nullptr) engine::DontDestroyOnLoad(&gameObject());  // one table for the run
    currentLanguage = std::string(ARABIC);
    LoadDefaultLang();
}

void LocalizationManager::OnDestroy() {
    // A later manager that did nothing in Awake must not clear the active one when it is
    // destroyed.
    if (instance.Get() == this) instance.Reset();
}

std::string LocalizationManager::ToLowerAscii(std::string_view text) {
    std::string lower(text);
    // Bytes outside A to Z are left alone, so UTF-8 text passes through unharmed.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

bool LocalizationManager::IsArabic() const {
    const std::string language = ToLowerAscii(currentLanguage);
    return language == ARABIC || language == "ar";
}

// The three containers share positions and have to be emptied together.
void LocalizationManager::ClearTable() {
    entries_.clear();
    index_.clear();
    lineBreaksDone_.clear();
}

void LocalizationManager::AddEntry(std::string key, std::string value) {
    if (index_.contains(key)) return;  // the first occurrence wins
    // The size before the push is the position of the new entry, and the key is copied here before
    // the next line moves it away. Keys are stored as given, so one with capital letters would
    // never match a lookup.
    index_.emplace(key, entries_.size());
    entries_.push_back({std::move(key), std::move(value)});
    lineBreaksDone_.push_back(false);
}

void LocalizationManager::LoadDefaultLang() {
    ClearTable();
    std::optional<GetLangStringsResponse> table = ReadTable(std::string(kResourcePrefix) + currentLanguage);
    if (!table && currentLanguage != ARABIC) table = ReadTable(std::string(kResourcePrefix) + std::string(ARABIC));
    if (table) {
        int nameless = 0;
        for (LocalizationItem& item : table->Result) {
            if (item.key.empty()) {
                ++nameless;
                continue;
            }
            AddEntry(std::move(item.key), std::move(item.value));
        }
        if (nameless > 0) engine::Debug::LogWarningf("The text table skipped {} entries without a key", nameless);
    }
    // Reached even when no table was found: the manager then counts as ready, and lookups return
    // their default text.
    TableLoaded();
}

void LocalizationManager::GetLangStringsCallback(const std::map<std::string, std::string>& keyValues) {
    ClearTable();
    for (const auto& [key, value] : keyValues) AddEntry(key, value);
    TableLoaded();
}

void LocalizationManager::TableLoaded() {
    // Must precede the event, since listeners look up their texts during the call and would
    // otherwise get the fallback.
    isReady_ = true;
    OnLanguageChange.Invoke();
}

bool LocalizationManager::HasKey(std::string_view key) const { return index_.contains(ToLowerAscii(key)); }

// The pointer leads into entries_ and holds only until the table is next changed, so callers copy
// the text at once.
const std::string* LocalizationManager::FindValue(std::string_view lowerKey) {
    auto it = index_.find(std::string(lowerKey));
    if (it == index_.end()) return nullptr;
    if (!lineBreaksDone_[it->second]) {
        ReplaceLineBreaks(entries_[it->second].value);
        lineBreaksDone_[it->second] = true;
    }
    return &entries_[it->second].value;
}

// A separate overload because building a string_view from a null pointer is undefined.
std::string LocalizationManager::GetLocalizedTextValue(const char* key, std::string_view defaultText) {
    if (key == nullptr) return std::string(kNullKeyText);
    return GetLocalizedTextValue(std::string_view(key), defaultText);
}

std::string LocalizationManager::GetLocalizedTextValue(std::string_view key, std::string_view defaultText) {
    if (!isReady_) return std::string(defaultText.empty() ? key : defaultText);
    const std::string* value = FindValue(ToLowerAscii(key));
    return value ? *value : std::string(defaultText);
}

std::string LocalizationManager::GetLocalizedTextValueArgs(std::string_view key, const std::vector<std::string>& args) {
    const std::string lowerKey = ToLowerAscii(key);
    if (!isReady_) return lowerKey;
    const std::string* value = FindValue(lowerKey);
    if (!value) return "";
    Localization::CompositeFormat::Result filled = Localization::CompositeFormat::Fill(*value, args);
    if (!filled.problem.empty())
        engine::Debug::LogWarningf("The text of \"{}\" does not match its {} arguments: {}", lowerKey, args.size(),
                                   filled.problem);
    // Digits are converted after filling, so "5/{0}" with "12" is treated as the one word "5/12".
    // Converting first would also change the index inside the braces, and the placeholder would no
    // longer be recognised.
    return Localization::LocalizeNumbers::LocalizeNumber(filled.text);
}

void LocalizationManager::PopulateLocalizedText(engine::Text& label, std::string_view text, bool isAligned) const {
    label.text = std::string(text);
    if (isAligned)
        label.alignment = currentLanguage == ARABIC ? engine::Text::Alignment::UpperRight : engine::Text::Alignment::UpperLeft;
}

}  // namespace Managers
