#include "engine/data/JsonText.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

using Members = Json::object_t::Container;

Members& MembersOf(Json& object) { return static_cast<Members&>(object.get_ref<Json::object_t&>()); }

bool HasDuplicateKeys(const Members& members) {
    if (members.size() <= 8) {
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = i + 1; j < members.size(); ++j)
                if (members[i].first == members[j].first) return true;
        return false;
    }
    std::unordered_map<std::string_view, size_t> seen;
    for (const auto& member : members)
        if (!seen.emplace(member.first, 0).second) return true;
    return false;
}

// Keeps one member per key: the last value, at the place of the first.
void MergeDuplicateKeys(Members& members) {
    if (!HasDuplicateKeys(members)) return;
    Members merged;
    std::unordered_map<std::string, size_t> at;
    for (auto& [key, value] : members) {
        auto it = at.find(key);
        if (it == at.end()) {
            at.emplace(key, merged.size());
            merged.emplace_back(key, std::move(value));
        } else {
            merged[it->second].second = std::move(value);
        }
    }
    members.swap(merged);
}

// nlohmann's messages start with "[json.exception.parse_error.101] " and may quote the bytes
// that were read, which need not be UTF-8: keep the sentence, and only printable ASCII.
std::string Readable(std::string_view message) {
    if (message.starts_with("[json.exception.")) {
        const size_t end = message.find("] ");
        if (end != std::string_view::npos) message.remove_prefix(end + 2);
    }
    std::string out;
    for (char c : message) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out;
}

// Builds the value from nlohmann's SAX events, appending object members without searching.
class TreeBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit TreeBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(string_t& key) {
        MembersOf(*open_.back()).emplace_back(std::move(key), nullptr);
        return true;
    }
    bool end_object() {
        MergeDuplicateKeys(MembersOf(*open_.back()));
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = Readable(e.what());
        return false;
    }

    const std::string& error() const { return error_; }

private:
    // Where the next value goes. A container on the stack is not moved while it is open: its
    // parent gets no new element until it closes.
    Json& Slot() {
        if (open_.empty()) return root_;
        Json& top = *open_.back();
        if (top.is_array()) return top.get_ref<Json::array_t&>().emplace_back();
        return MembersOf(top).back().second;  // key() has added the member
    }
    bool Put(Json value) {
        Slot() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        if (open_.size() >= JsonText::kMaxDepth) {
            error_ = "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
            return false;
        }
        Json& slot = Slot();
        slot = std::move(container);
        open_.push_back(&slot);
        return true;
    }

    Json& root_;
    std::vector<Json*> open_;
    std::string error_;
};

}  // namespace

bool JsonText::Parse(std::string_view text, Json& out, std::string* error) {
    try {
        Json root;
        TreeBuilder builder(root);
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
            if (error) *error = builder.error().empty() ? "not a JSON text" : builder.error();
            return false;
        }
        out = std::move(root);
        return true;
    } catch (const std::exception& e) {  // out of memory, mostly
        if (error) *error = Readable(e.what());
        return false;
    }
}

std::string JsonText::Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string JsonText::DumpPretty(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
