#pragma once
// Read-only text resources of the authored data, named by a path relative to the assets root
// and without an extension, e.g. "LocalizationData/Text_Localization_arabic". The first of
// <path>.txt, <path>.json, <path>.csv that exists is read. A UTF-8 byte order mark, which
// spreadsheet exports often carry, is dropped. Paths that would leave the root are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetRoot(const std::filesystem::path& folder);
    static std::filesystem::path Root();

    // The resource's text; none (logged) if it is missing, refused or unreadable.
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
