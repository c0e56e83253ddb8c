/*
 * Judges a path by its text alone, part by part, so the file it names need not exist.
 */
#include "engine/storage/RelativePath.h"

#include <fmt/format.h>

namespace engine {

std::optional<std::filesystem::path> RelativePath::Check(std::string_view text) {
    if (text.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path path(text);
    if (path.is_absolute() || path.has_root_path()) return std::nullopt;
    // Stays false for "." or "./", which have parts but name only the base folder itself.
    bool namesSomething = false;
    for (const auto& part : path) {
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") namesSomething = true;
    }
    if (!namesSomething) return std::nullopt;
    // With ".." ruled out above, this only tidies: "a/./b" becomes "a/b".
    return path.lexically_normal();
}

std::string RelativePath::Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
        else out += static_cast<char>(c);
    }
    return out;
}

}  // namespace engine
