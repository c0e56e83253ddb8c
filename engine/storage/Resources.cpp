/*
 * Turns an extensionless resource name into the text of a file under one shared root folder.
 * LoadText checks the name, then the root, then tries the extensions in order, so SetRoot has to
 * come before the first load.
 */
#include "engine/storage/Resources.h"

#include "engine/log/Debug.h"
#include "engine/storage/RelativePath.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

constexpr std::string_view kExtensions[] = {".txt", ".json", ".csv"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::filesystem::path& RootFolder() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& folder) { RootFolder() = folder; }

std::filesystem::path Resources::Root() { return RootFolder(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto relative = RelativePath::Check(path);
    if (!relative) {
        Debug::LogErrorf("Refused the resource path \"{}\": it does not name a file inside the assets",
                         RelativePath::Printable(path));
        return std::nullopt;
    }
    if (RootFolder().empty()) {
        Debug::LogErrorf("Cannot load the resource \"{}\": no assets folder is set", path);
        return std::nullopt;
    }
    for (std::string_view extension : kExtensions) {
        std::filesystem::path file = RootFolder() / *relative;
        // Appended rather than replaced, so a dot in the name survives: "a.b" is tried as
        // "a.b.txt".
        file += extension;
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        auto text = TextFile::Read(file);
        if (text && std::string_view(*text).starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
        // The first file that exists decides: if it cannot be read, the result is none and the
        // later extensions are not tried.
        return text;
    }
    Debug::LogErrorf("No resource \"{}\" in {}", path, RootFolder().string());
    return std::nullopt;
}

}  // namespace engine
