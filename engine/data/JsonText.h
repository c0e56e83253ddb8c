#pragma once
// JSON text in and out, safe on any input: Parse never throws, rejects texts nested deeper than
// kMaxDepth (a deep text must not exhaust the stack), and builds objects in linear time (the
// ordered objects of nlohmann's own parser look up every key while inserting, which makes a
// large hostile object quadratic). Duplicate keys keep the last value at the first key's place.
#include <string>
#include <string_view>

#include "engine/data/JsonTypes.h"

namespace engine {

class JsonText {
public:
    static constexpr size_t kMaxDepth = 512;

    // False, with a one-line reason in *error, if the text is not one JSON value.
    static bool Parse(std::string_view text, Json& out, std::string* error = nullptr);
    // Compact text, {"a":1,"b":"x"}. Bytes that are not UTF-8 are written as U+FFFD.
    static std::string Dump(const Json& value);
    // Indented text, for files people edit.
    static std::string DumpPretty(const Json& value);
};

}  // namespace engine
