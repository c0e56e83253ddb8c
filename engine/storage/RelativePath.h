#pragma once
// Checks a path that must stay inside a base folder (the data folder, the assets root).
// Names come from game code and authored data, so a bad one is refused, never followed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class RelativePath {
public:
    // The path as relative to its base, or none for an empty path, an absolute one, one with a
    // ".." component or one holding a NUL character.
    static std::optional<std::filesystem::path> Check(std::string_view text);
    // The text with control characters escaped, safe to put into a log line.
    static std::string Printable(std::string_view text);
};

}  // namespace engine
