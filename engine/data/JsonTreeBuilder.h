#pragma once
// Builds a Json value from events (the receiver of JsonSaxParser, and the sink that the codecs
// write to for ToJson). Members are appended without looking for an earlier one of the same
// key: ordered_json would look, which makes a large object quadratic.
//
//   Json root;
//   JsonTreeBuilder tree(root);
//   tree.BeginObject(); tree.Key("a"); tree.Integer(1); tree.EndObject();   // root is {"a":1}
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/JsonTypes.h"

namespace engine {

class JsonTreeBuilder {
public:
    enum class RepeatedKeys {
        Kept,    // written records: a base field shadowed by a derived one is written twice
        Merged,  // parsed text: one member per key, the last value at the place of the first
    };

    explicit JsonTreeBuilder(Json& root, RepeatedKeys repeated = RepeatedKeys::Kept);

    void Null() { Put(nullptr); }
    void Bool(bool value) { Put(value); }
    void Integer(std::int64_t value) { Put(value); }
    void Unsigned(std::uint64_t value) { Put(value); }
    void Float(double value) { Put(value); }
    void String(std::string value) { Put(std::move(value)); }
    void Key(std::string key);
    void BeginObject() { Open(Put(Json::value_t::object)); }
    void EndObject();
    void BeginArray(std::size_t sizeHint = 0);
    void EndArray() { open_.pop_back(); }
    void Value(Json value) { Put(std::move(value)); }

private:
    // Places the next value: the root, the next element of the open array, or the value of the
    // open object's last key. A container on the stack is not moved while it is open: its
    // parent gets no new element until it closes.
    template <typename Value> Json& Put(Value&& value) {
        if (open_.empty()) return root_ = Json(std::forward<Value>(value));
        Json& top = *open_.back();
        if (top.is_array()) return top.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
        return LastMemberOf(top) = Json(std::forward<Value>(value));
    }
    void Open(Json& container) { open_.push_back(&container); }
    static Json& LastMemberOf(Json& object);

    Json& root_;
    RepeatedKeys repeated_;
    std::vector<Json*> open_;
};

}  // namespace engine
