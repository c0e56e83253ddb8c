#pragma once
// Writes texts as JSON strings straight into an answer, byte for byte the form the JSON library
// gives them (UTF-8 kept as it is; quotes, backslashes and control characters escaped), without
// first copying them into a document. A large stored save then costs one pass, not a decode of
// every code point.
#include <string>
#include <string_view>

namespace web {

class JsonText {
public:
    // Appends text as a quoted JSON string. Malformed UTF-8 is handed to the JSON library,
    // which puts U+FFFD in its place.
    static void AppendString(std::string& out, std::string_view text);
};

}  // namespace web
