/*
 * Holds the preferences as one JSON object in memory and mirrors it to a file in the data folder.
 * Lookups go through Find and changes through Put or the delete methods, and all of them reach the
 * object through Values, which loads it on first use or when the folder's path has changed. A
 * change alters the object first and then Write dumps it whole, so memory is ahead of the disk
 * when a write fails.
 */
#include "engine/storage/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Store {
    Json values = Json::object();
    // The path that values was read from; none makes the next Values call load again.
    std::optional<std::filesystem::path> loadedFrom;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Unsigned values are tested first because is_number_integer is true for them too:
// 18446744073709551615 taken as int64_t would become -1 and pass the range check.
bool IsInt32(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

bool IsStorable(const Json& value) { return IsInt32(value) || value.is_number_float() || value.is_string(); }

// The stored values; whole is false when the text or some of its entries could not be read.
Json Parse(const std::string& text, const std::filesystem::path& path, bool& whole) {
    // With exceptions off, bad text gives a discarded value, which is not an object, so it is
    // refused just like a valid "[1]".
    Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    whole = parsed.is_object();
    if (!whole) {
        Debug::LogErrorf("The preferences file {} is damaged; starting with no preferences", path.string());
        return Json::object();
    }
    int dropped = 0;
    for (auto it = parsed.begin(); it != parsed.end();) {
        if (IsStorable(it.value())) {
            ++it;
        } else {
            it = parsed.erase(it);
            ++dropped;
        }
    }
    if (dropped > 0) Debug::LogErrorf("Ignored {} unreadable entries of the preferences file {}", dropped, path.string());
    whole = dropped == 0;
    return parsed;
}

Json& Values() {
    Store& store = TheStore();
    const std::filesystem::path path = DataFolder::Path() / PlayerPrefs::kFileName;
    if (store.loadedFrom != path) {
        const auto text = DataFolder::ReadAllText(PlayerPrefs::kFileName);
        bool whole = true;
        store.values = text ? Parse(*text, path, whole) : Json::object();
        // The next change writes the file again: what could not be read is kept aside first
        // (nothing is kept when there is no file).
        if (!text || !whole) DataFolder::KeepAside(PlayerPrefs::kFileName);
        // Set even when the read failed, so a missing or damaged file is dealt with once and not
        // on each call.
        store.loadedFrom = path;
    }
    return store.values;
}

// The pointer leads into the store itself and holds only until the next change or reload; the
// getters copy the value out at once.
const Json* Find(std::string_view key) {
    const Json& values = Values();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

bool Write() {
    // Invalid UTF-8 in a key or text is replaced rather than thrown on.
    const std::string text = Values().dump(2, ' ', false, Json::error_handler_t::replace);
    return DataFolder::WriteAllText(PlayerPrefs::kFileName, text);
}

bool Put(std::string_view key, Json value) {
    Json& values = Values();
    auto it = values.find(key);
    // An unchanged value costs no write. The type is compared as well because JSON numbers are
    // equal across types: 1 equals 1.0, yet GetFloat finds the value only if it replaces the
    // integer.
    if (it != values.end() && *it == value && it->type() == value.type()) return true;
    values[std::string(key)] = std::move(value);
    return Write();
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const Json* value = Find(key);
    return value && IsInt32(*value) ? value->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const Json* value = Find(key);
    return value && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

bool PlayerPrefs::SetInt(std::string_view key, int value) { return Put(key, value); }

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Debug::LogErrorf("Refused to store {} under the preference \"{}\": not a finite number", value, key);
        return false;
    }
    return Put(key, static_cast<double>(value));
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }

bool PlayerPrefs::DeleteKey(std::string_view key) {
    Json& values = Values();
    const auto it = values.find(key);
    if (it == values.end()) return true;
    values.erase(it);
    return Write();
}

bool PlayerPrefs::DeleteAll() {
    // Values marks the current path as loaded before the object is emptied; otherwise the Values
    // call inside Write could read the old entries back in.
    Values() = Json::object();
    return Write();
}

void PlayerPrefs::Reload() { TheStore().loadedFrom.reset(); }

}  // namespace engine
