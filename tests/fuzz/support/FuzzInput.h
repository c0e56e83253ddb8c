#pragma once
// What the readers' fuzz targets share: the game's log kept off the terminal (a damaged input
// is logged on every run), a throw-away folder in memory for readers that only read files, and
// the round-trip check that every reader's accepted form must pass.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"

namespace fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Once per process: the log goes nowhere, and the game's data folder is one of the target's own
// (a world that loads the first scene makes managers that read and write their files there, never
// in the user's real data folder).
inline void Quiet();

// A folder of this process, in shared memory where there is one, removed at exit.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto path = base / ("marvolt-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        static struct Remover {
            std::filesystem::path path;
            ~Remover() { std::error_code ignored; std::filesystem::remove_all(path, ignored); }
        } remover{path};
        return path;
    }();
    return folder;
}

inline void Quiet() {
    static const bool quiet = (engine::Debug::SetEchoToStderr(false), engine::DataFolder::Set(Folder() / "data"), true);
    (void)quiet;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
}

// A reader that accepted a text must accept what its writer makes of the result, and make the
// same text of it again: otherwise a save would change, or be lost, at the next start.
inline void RequireSameText(const std::string& first, const std::string& second) {
    if (first != second) std::abort();
}

}  // namespace fuzzing
