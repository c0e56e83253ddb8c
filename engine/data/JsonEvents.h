#pragma once
// A parsed JSON text as its list of events (begin object, key "a", integer 1, end object...),
// read forward once. FromJsonText reads records straight from it, which spares building a tree
// of the whole text; a value can still be taken as a tree (TakeValue) for the codecs that read
// trees.
//
// Parse accepts and refuses exactly the texts JsonText::Parse does, with the same reasons and
// the same depth limit; TakeValue builds the same tree JsonText::Parse would have built for it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonTypes.h"

namespace engine {

class JsonEvents {
public:
    enum class Kind : std::uint8_t {
        Null, Bool, Integer, Unsigned, Float, String, Key, BeginObject, EndObject, BeginArray, EndArray,
    };

    struct Event {
        Kind kind = Kind::Null;
        bool boolean = false;
        union {
            std::int64_t integer = 0;
            std::uint64_t unsignedInteger;
            double number;
            std::size_t offset;  // String, Key: where the text starts in the list's text store
            std::size_t end;     // BeginObject, BeginArray: the index of the matching end event
        };
        std::size_t size = 0;  // String, Key: the length of the text; Begin...: members or elements
    };

    // False, with a one-line reason in *error, if the text is not one JSON value.
    bool Parse(std::string_view text, std::string* error = nullptr);

    // The event at the reading position, and reading past it.
    const Event& Peek() const { return events_[at_]; }
    const Event& Next() { return events_[at_++]; }
    // The text of a String or Key event.
    std::string_view TextOf(const Event& event) const { return std::string_view(texts_).substr(event.offset, event.size); }

    // Reads past the value at the position (a container with all it holds).
    void SkipValue();
    // Reads the value at the position as a tree.
    Json TakeValue();

private:
    friend class JsonSaxParser;  // the receiver of its events

    void Null() { Add(Kind::Null); }
    void Bool(bool value) { Add(Kind::Bool).boolean = value; }
    void Integer(std::int64_t value) { Add(Kind::Integer).integer = value; }
    void Unsigned(std::uint64_t value) { Add(Kind::Unsigned).unsignedInteger = value; }
    void Float(double value) { Add(Kind::Float).number = value; }
    void String(std::string_view value) { AddText(Kind::String, value); }
    void Key(std::string_view key);
    void BeginObject() { Open(Kind::BeginObject); }
    void EndObject() { Close(Kind::EndObject); }
    void BeginArray() { Open(Kind::BeginArray); }
    void EndArray() { Close(Kind::EndArray); }

    // Appends a value event, counting it as an element of the open array.
    Event& Add(Kind kind);
    void AddText(Kind kind, std::string_view text);
    void Open(Kind kind);
    void Close(Kind kind);
    template <typename Receiver> void ReplayValue(Receiver& receiver);

    std::vector<Event> events_;
    std::string texts_;             // the text of every String and Key event, one after another
    std::vector<std::size_t> open_;  // the begin events of the containers being parsed
    std::size_t at_ = 0;
};

}  // namespace engine
