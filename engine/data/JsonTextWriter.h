#pragma once
// Writes compact JSON text from events (the sink the codecs write to for ToJsonText), byte for
// byte the text that JsonText::Dump gives for the tree of the same events: numbers in the same
// digits, strings escaped the same way, bytes that are not UTF-8 as U+FFFD. Writing the text
// straight from a record saves building and freeing a tree of it.
//
//   JsonTextWriter text;
//   text.BeginObject(); text.Key("a"); text.Integer(1); text.EndObject();
//   text.Take();   // {"a":1}
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/JsonTypes.h"

namespace engine {

class JsonTextWriter {
public:
    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // NaN and the infinities are written null, as JSON has no form for them.
    void Float(double value);
    void String(std::string_view value);
    void Key(std::string_view key);
    void BeginObject();
    void EndObject();
    void BeginArray(std::size_t sizeHint = 0);
    void EndArray();
    void Value(const Json& value);

    std::string Take() { return std::move(text_); }

private:
    // The comma before a value or key that follows another one in the same container.
    void Separate();
    void Quoted(std::string_view value);

    std::string text_;
    bool afterValue_ = false;
};

}  // namespace engine
