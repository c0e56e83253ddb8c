/*
 * Grows a Json tree in place from a run of events, with a stack of pointers to the containers
 * still open, the top one taking the next value. Members go straight into the vector beneath the
 * ordered object, which skips its search for an equal key, so repeated keys are merged in one pass
 * when the object closes. Inside an object, a Key must come before its value.
 */
#include "engine/data/JsonTreeBuilder.h"

#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

using Members = Json::object_t::Container;

Members& MembersOf(Json& object) { return static_cast<Members&>(object.get_ref<Json::object_t&>()); }

// Up to 8 members are compared pair by pair, at most 28 comparisons, which spares small objects
// the allocations of a hash table.
bool HasRepeatedKeys(const Members& members) {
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
void MergeRepeatedKeys(Members& members) {
    if (!HasRepeatedKeys(members)) return;
    Members merged;
    std::unordered_map<std::string, size_t> at;
    for (auto& [key, value] : members) {
        auto it = at.find(key);
        if (it == at.end()) {
            at.emplace(key, merged.size());
            merged.emplace_back(key, std::move(value));
        } else {
            // The members a:1, b:2, a:3 end as a:3, b:2.
            merged[it->second].second = std::move(value);
        }
    }
    members.swap(merged);
}

}  // namespace

JsonTreeBuilder::JsonTreeBuilder(Json& root, RepeatedKeys repeated) : root_(root), repeated_(repeated) {}

// The null only holds the place: Put overwrites it through LastMemberOf when the value arrives.
void JsonTreeBuilder::Key(std::string key) { MembersOf(*open_.back()).emplace_back(std::move(key), nullptr); }

void JsonTreeBuilder::EndObject() {
    if (repeated_ == RepeatedKeys::Merged) MergeRepeatedKeys(MembersOf(*open_.back()));
    open_.pop_back();
}

void JsonTreeBuilder::BeginArray(std::size_t sizeHint) {
    Json& array = Put(Json::value_t::array);
    if (sizeHint) array.get_ref<Json::array_t&>().reserve(sizeHint);
    Open(array);
}

Json& JsonTreeBuilder::LastMemberOf(Json& object) { return MembersOf(object).back().second; }

}  // namespace engine
