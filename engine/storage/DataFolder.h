#pragma once
// The persistent data folder: saves, preferences, queued logs, the device id.
//
// Where it is: the folder the app was given (--data-dir), else $XDG_DATA_HOME/marvolt, else
// $HOME/.local/share/marvolt. It is created when the first file is written.
//
// Files are named as the game names them, "/gameData.json" or "prefs.json": a leading slash
// means "in the data folder", never the file system root. Names that would leave the folder
// (".." parts, "//x", NUL characters) are refused with a log line. Every write is atomic
// (see TextFile), so a crash never leaves half a save.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/TextFile.h"

namespace engine {

class DataFolder {
public:
    // How many copies KeepAside keeps of one file.
    static constexpr int kKeptCopies = 3;

    // Sets the folder for the rest of the run; an empty path goes back to the default.
    static void Set(const std::filesystem::path& folder);
    // Removes the temporary files that writes cut off by an earlier crash or kill left in the
    // folder (TextFile::RemoveAbandonedTemporaries); the game does so when it opens the folder.
    static int RemoveAbandonedTemporaries();
    static std::filesystem::path Path();

    // Full path of a file in the folder, or none (logged) for a name that would leave it.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);

    // True if the name is a regular file in the folder (false for a folder of that name).
    static bool Exists(std::string_view name);
    // The file's text; none if it is missing (not logged) or unreadable (logged).
    static std::optional<std::string> ReadAllText(std::string_view name,
                                                  std::size_t maxBytes = TextFile::kDefaultMaxBytes);
    // Replaces the file atomically; false (logged) if it could not, and the old file is intact.
    // A text over maxBytes (the limit the file is read with) is refused the same way.
    static bool WriteAllText(std::string_view name, std::string_view text,
                             std::size_t maxBytes = TextFile::kDefaultMaxBytes);
    // Keeps a copy of a file that could not be read, or not whole, before anything writes over
    // it: "NAME.unreadable-<UTC time>" beside it, of which the newest kKeptCopies stay. Logs once
    // where the copy is. Gives the copy's path; none if there is no regular file of that name or
    // no copy could be made (logged).
    static std::optional<std::filesystem::path> KeepAside(std::string_view name);
    // Removes the file; true if it is gone afterwards (also when it never existed).
    static bool Delete(std::string_view name);
};

}  // namespace engine
