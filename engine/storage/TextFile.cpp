#include "engine/storage/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

bool WriteFailed(const std::filesystem::path& path, const char* step, int error, const std::string& tempPath) {
    if (!tempPath.empty()) ::unlink(tempPath.c_str());
    Debug::LogErrorf("Could not write {}: {} failed ({}); the previous file is kept", path.string(), step,
                     ErrorText(error));
    return false;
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

bool TextFile::WriteAtomic(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return WriteFailed(path, "creating its folder", ec.value(), {});

    std::string tempPath = (folder / fmt::format(".{}.tmp-XXXXXX", path.filename().string())).string();
    FileDescriptor temp(::mkstemp(tempPath.data()));
    if (temp.Get() < 0) return WriteFailed(path, "creating a temporary file", errno, {});
    if (!WriteAll(temp.Get(), text)) return WriteFailed(path, "writing", errno, tempPath);
    if (::fsync(temp.Get()) != 0) return WriteFailed(path, "flushing to disk", errno, tempPath);
    if (!temp.Close()) return WriteFailed(path, "closing", errno, tempPath);
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return WriteFailed(path, "replacing the file", errno, tempPath);
    SyncFolder(folder);
    return true;
}

}  // namespace engine
