#include "engine/storage/DataFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <fmt/format.h>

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

constexpr const char* kAsideMark = ".unreadable-";

// "20261230T040512.123Z": UTC, to the millisecond; the names sort in time order.
std::string UtcStamp() {
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return fmt::format("{}.{:03}Z", text, millis);
}

// Keeps the newest kKeptCopies copies whose names start with prefix.
void RemoveOlderCopies(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) copies.push_back(it->path());
    if (copies.size() <= static_cast<std::size_t>(DataFolder::kKeptCopies)) return;
    // The stamps are of one width, so the name order is the time order ("-2" follows its twin).
    std::sort(copies.begin(), copies.end());
    copies.resize(copies.size() - DataFolder::kKeptCopies);
    for (const auto& old : copies) ::unlink(old.c_str());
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

bool DataFolder::WriteAllText(std::string_view name, std::string_view text, std::size_t maxBytes) {
    const auto path = PathOf(name);
    return path && TextFile::WriteAtomic(*path, text, maxBytes);
}

int DataFolder::RemoveAbandonedTemporaries() { return TextFile::RemoveAbandonedTemporaries(Path()); }

std::optional<std::filesystem::path> DataFolder::KeepAside(std::string_view name) {
    const auto path = PathOf(name);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    const std::string prefix = path->filename().string() + kAsideMark;
    std::filesystem::path copy = path->parent_path() / (prefix + UtcStamp());
    for (int n = 2; std::filesystem::exists(copy, ec); ++n)
        copy = path->parent_path() / (prefix + UtcStamp() + "-" + std::to_string(n));
    // A second name for the same bytes: the atomic writes put a new file in place of the name,
    // and the copy keeps the old one. A copy where the folder cannot link.
    if (::link(path->c_str(), copy.c_str()) != 0 && !std::filesystem::copy_file(*path, copy, ec)) {
        Debug::LogErrorf("Could not keep a copy of the unreadable file {}: {}", path->string(),
                         ec ? ec.message() : std::strerror(errno));
        return std::nullopt;
    }
    Debug::LogWarningf("The file {} could not be read whole; a copy of it is kept as {}", path->string(),
                       copy.filename().string());
    RemoveOlderCopies(path->parent_path(), prefix);
    return copy;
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
