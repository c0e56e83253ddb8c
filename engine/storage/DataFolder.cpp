#include "engine/storage/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/log/Debug.h"
#include "engine/storage/RelativePath.h"

namespace engine {
namespace {

std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

// An environment variable that holds an absolute path (relative ones are ignored, as the XDG
// base directory rules ask).
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path DefaultFolder() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / "marvolt";
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "marvolt";
    std::error_code ec;
    return std::filesystem::current_path(ec) / "marvolt-data";
}

}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) {
    std::error_code ec;
    // Resolved now so that a later change of the working folder does not move the saves.
    ChosenFolder() = folder.empty() ? folder : std::filesystem::absolute(folder, ec);
    if (ec) ChosenFolder() = folder;
}

std::filesystem::path DataFolder::Path() {
    return ChosenFolder().empty() ? DefaultFolder() : ChosenFolder();
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) {
    std::string_view relative = name;
    if (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    if (auto checked = RelativePath::Check(relative)) return Path() / *checked;
    Debug::LogErrorf("Refused the file name \"{}\": it does not name a file inside the data folder",
                     RelativePath::Printable(name));
    return std::nullopt;
}

bool DataFolder::Exists(std::string_view name) {
    const auto path = PathOf(name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view name, std::size_t maxBytes) {
    const auto path = PathOf(name);
    if (!path) return std::nullopt;
    return TextFile::Read(*path, maxBytes);
}

bool DataFolder::WriteAllText(std::string_view name, std::string_view text) {
    const auto path = PathOf(name);
    return path && TextFile::WriteAtomic(*path, text);
}

bool DataFolder::Delete(std::string_view name) {
    const auto path = PathOf(name);
    if (!path) return false;
    // unlink, not remove: a folder that happens to carry the name is not ours to delete.
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return true;
    Debug::LogErrorf("Could not delete {}: {}", path->string(), std::strerror(errno));
    return false;
}

}  // namespace engine
