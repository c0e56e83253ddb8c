#pragma once
// Whole-file text reads and writes.
//
// WriteAtomic never leaves a half-written file: it writes a temporary file beside the target,
// flushes it to the disk and renames it over the target, so after a crash, a kill or a full disk
// the target holds either the old text or the new one. A kill can leave the temporary file
// behind; RemoveAbandonedTemporaries clears those. Read refuses directories, special files
// and files over a size cap instead of blocking or filling memory. Neither throws; failures are
// one log line and a false or empty result.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextFile {
public:
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{64} << 20;  // 64 MiB

    // The file's bytes; none if it does not exist (not logged) or cannot be read (logged).
    static std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes = kDefaultMaxBytes);
    // Replaces the file's content with text, creating missing parent folders. A text longer than
    // maxBytes is refused (logged, the old file kept): give the limit the file is read with, so
    // that nothing is written that would not be read back.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text,
                            std::size_t maxBytes = kDefaultMaxBytes);
    // The same without logging, for writers on a thread other than the log's: none on success,
    // else the line WriteAtomic would have logged.
    static std::optional<std::string> WriteAtomicOrError(const std::filesystem::path& path, std::string_view text,
                                                         std::size_t maxBytes = kDefaultMaxBytes);
    // Removes the temporary files that writes in the folder cut off by a crash or a kill left
    // behind (".NAME.tmp-XXXXXX"). A write still under way holds a lock on its temporary file and
    // is left alone. Gives how many were removed.
    static int RemoveAbandonedTemporaries(const std::filesystem::path& folder);

    // Fault injection for tests: the next WriteAtomic fails as if the disk filled up once it
    // has written this many bytes of its temporary file (a shorter text still fits).
    static void FailNextWriteAfter(std::size_t bytes);
};

}  // namespace engine
