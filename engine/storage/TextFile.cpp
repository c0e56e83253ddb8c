#include "engine/storage/TextFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "engine/log/Debug.h"

namespace engine {
namespace {

std::optional<std::size_t>& InjectedWriteFault() {
    static std::optional<std::size_t> failAfterBytes;
    return failAfterBytes;
}

std::string ErrorText(int error) { return std::strerror(error); }

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        if (fd_ < 0) return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

// Writes all of text; on failure gives false with errno set.
bool WriteAll(int fd, std::string_view text) {
    std::optional<std::size_t> limit = InjectedWriteFault();
    InjectedWriteFault().reset();
    std::size_t written = 0;
    while (written < text.size()) {
        std::size_t chunk = text.size() - written;
        if (limit) {
            if (written >= *limit) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, *limit - written);
        }
        const ssize_t n = ::write(fd, text.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (limit && *limit < text.size()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

// Between creating its temporary file and locking it a write holds no lock; a file this young
// may be in that moment.
constexpr auto kYoungestAbandoned = std::chrono::seconds(2);

constexpr std::string_view kTemporaryMark = ".tmp-";

// ".NAME.tmp-XXXXXX", as mkstemp completes the pattern WriteAtomic gives it.
bool IsTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) return false;
    const std::string_view suffix = name.substr(mark + kTemporaryMark.size());
    return suffix.size() == 6 &&
           std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool OldEnough(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    const auto modified = std::chrono::system_clock::time_point(std::chrono::seconds(info.st_mtim.tv_sec));
    return std::chrono::system_clock::now() - modified >= kYoungestAbandoned;
}

std::string WriteFailed(const std::filesystem::path& path, const char* step, int error, const std::string& tempPath) {
    if (!tempPath.empty()) ::unlink(tempPath.c_str());
    return fmt::format("Could not write {}: {} failed ({}); the previous file is kept", path.string(), step,
                       ErrorText(error));
}

}  // namespace

void TextFile::FailNextWriteAfter(std::size_t bytes) { InjectedWriteFault() = bytes; }

std::optional<std::string> TextFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO put in place of the file must not hang the game.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        if (errno != ENOENT) Debug::LogErrorf("Could not read {}: {}", path.string(), ErrorText(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        Debug::LogErrorf("Could not read {}: {}", path.string(), ErrorText(errno));
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        Debug::LogErrorf("Could not read {}: it is a folder, not a file", path.string());
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Debug::LogErrorf("Could not read {}: it is not a regular file", path.string());
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        Debug::LogErrorf("Could not read {}: {} bytes is more than the limit of {} bytes", path.string(),
                         static_cast<std::uintmax_t>(info.st_size), maxBytes);
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Debug::LogErrorf("Could not read {}: {}", path.string(), ErrorText(errno));
            return std::nullopt;
        }
        // The file may grow while it is read; the cap holds for what is read, not for what stat said.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            Debug::LogErrorf("Could not read {}: it grew past the limit of {} bytes", path.string(), maxBytes);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool TextFile::WriteAtomic(const std::filesystem::path& path, std::string_view text, std::size_t maxBytes) {
    const auto error = WriteAtomicOrError(path, text, maxBytes);
    if (error) Debug::LogError(*error);
    return !error;
}

std::optional<std::string> TextFile::WriteAtomicOrError(const std::filesystem::path& path, std::string_view text,
                                                        std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        return fmt::format("Refused to write {}: {} bytes is more than the limit of {} bytes it is read with; the "
                           "previous file is kept",
                           path.string(), text.size(), maxBytes);
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return WriteFailed(path, "creating its folder", ec.value(), {});

    std::string tempPath = (folder / fmt::format(".{}{}XXXXXX", path.filename().string(), kTemporaryMark)).string();
    FileDescriptor temp(::mkstemp(tempPath.data()));
    if (temp.Get() < 0) return WriteFailed(path, "creating a temporary file", errno, {});
    // Held until the temporary file is renamed: it tells a cleaner that this write is alive.
    ::flock(temp.Get(), LOCK_EX);
    if (!WriteAll(temp.Get(), text)) return WriteFailed(path, "writing", errno, tempPath);
    if (::fsync(temp.Get()) != 0) return WriteFailed(path, "flushing to disk", errno, tempPath);
    // Renamed while still open and locked, so that no cleaner takes it for abandoned; once
    // flushed, closing cannot lose it.
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return WriteFailed(path, "replacing the file", errno, tempPath);
    temp.Close();
    SyncFolder(folder);
    return std::nullopt;
}

int TextFile::RemoveAbandonedTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (!IsTemporaryName(it->path().filename().string()) || !it->is_regular_file(ec)) continue;
        FileDescriptor file(::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        // A writer that is alive holds the lock; one that was killed has let go of it.
        if (file.Get() < 0 || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0 || !OldEnough(file.Get())) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        Debug::Logf("Removed {} temporary files left in {} by writes that were cut off", removed, folder.string());
    return removed;
}

}  // namespace engine
