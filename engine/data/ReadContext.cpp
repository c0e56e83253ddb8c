/*
 * Tracks where a read is in the JSON and collects what went wrong there. At extends path_ through
 * Enter and cuts it back afterwards, so Fail, Warn and ReferToAsset can take the current location
 * from path_ at the moment they are called.
 */
#include "engine/data/ReadContext.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// A short account of a value for an error text: numbers and literals as written, containers by kind.
std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: return "a string";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return value.dump();
        default: return "a value of another kind";
    }
}

}  // namespace

bool ReadContext::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // casts matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

ReadContext::ReadContext(ReadOptions options, const ObjectScope* scope) : options_(options), scope_(scope) {}

const Json* ReadContext::Member(const Json& object, std::string_view key) const {
    if (!object.is_object()) return nullptr;
    const auto& members = object.get_ref<const Json::object_t&>();
    const Json* folded = nullptr;
    // An exact match wins wherever it stands; otherwise the first case-insensitive one is taken.
    // For key "id", {"ID":1,"id":2} gives 2, and {"ID":1,"Id":3} gives 1 if case is ignored.
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
        if (options_.caseInsensitiveKeys && !folded && EqualsIgnoringCase(name, key)) folded = &value;
    }
    return folded;
}

bool ReadContext::Fail(std::string_view expected, const Json& got) {
    // Counted even when the text is dropped: 100 failures keep 64 texts, and Describe still
    // reports the first "(and 99 more)".
    ++errorCount_;
    if (errors_.size() < kMaxKept) errors_.push_back(Located(std::string("expected ").append(expected) + ", got " + engine::Describe(got)));
    return false;
}

void ReadContext::Warn(std::string_view message) {
    if (warnings_.size() < kMaxKept) warnings_.push_back(Located(message));
}

bool ReadContext::KeyMatches(std::string_view key, std::string_view field) const {
    return key == field || (options_.caseInsensitiveKeys && EqualsIgnoringCase(key, field));
}

void ReadContext::WarnUnknownKey(std::string_view key) { Warn("unknown field '" + std::string(key) + "'"); }

void ReadContext::ReferToAsset(std::string_view id, const void* type) {
    // The location is copied, since path_ changes as soon as the read moves on.
    if (options_.authored && !id.empty()) assetReferences_.push_back({path_, std::string(id), type});
}

std::string ReadContext::MissingAsset(const AssetReference& reference) {
    return Located(reference.location, "no asset '" + reference.id + "' of the field's type");
}

std::string ReadContext::Describe() const {
    if (errors_.empty()) return {};
    std::string text = errors_.front();
    if (errorCount_ > 1) text += " (and " + std::to_string(errorCount_ - 1) + " more)";
    return text;
}

// Returns the old length, to which At cuts the path back. Inside "player", entering "id" gives
// "player.id"; at the top no dot is added.
size_t ReadContext::Enter(std::string_view key) {
    const size_t mark = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += key;
    return mark;
}

size_t ReadContext::Enter(size_t index) {
    const size_t mark = path_.size();
    // An index takes no dot: "items" becomes "items[2]".
    path_ += '[' + std::to_string(index) + ']';
    return mark;
}

std::string ReadContext::Located(std::string_view message) const { return Located(path_, message); }

std::string ReadContext::Located(const std::string& location, std::string_view message) {
    if (location.empty()) return std::string(message);
    return "'" + location + "': " + std::string(message);
}

}  // namespace engine
