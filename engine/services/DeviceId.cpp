/*
 * Get looks in three places in turn: an override, the id cached in memory, and last the data
 * folder, where a missing or unusable id is replaced by a new one and written back. The cache is
 * one function-local static that Get, Override and ClearOverride share without a lock, so calls
 * from several threads have to be kept apart by the callers.
 */
#include "engine/services/DeviceId.h"

#include <sys/random.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

struct Cache {
    // While this is set it hides `id` without changing it, so clearing it brings the former id
    // back with no file read.
    std::optional<std::string> overridden;
    std::filesystem::path folder;   // the data folder `id` belongs to
    std::string id;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::array<std::uint8_t, 16> RandomBytes() {
    std::array<std::uint8_t, 16> bytes{};
    // A failure (-1) and a short count both differ from 16, so either one leads to the clock
    // fallback.
    if (::getrandom(bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) return bytes;
    Debug::LogWarning("The system gave no random bytes for the device id; using the clock instead");
    std::mt19937_64 fallback(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                             static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(fallback());
    return bytes;
}

std::string NewId() {
    auto b = RandomBytes();
    // Keeps the low four bits and sets the high four to 0100: 0xAB becomes 0x4B, so the third
    // group of the text starts with 4.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);   // version 4: random
    // Sets the top two bits to 10: 0xFF becomes 0xBF, so the fourth group starts with 8, 9, a or
    // b.
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);   // RFC 4122 variant
    return fmt::format("{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}",
                       b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                       b[15]);
}

// An id read back from the file: 1 to 128 printable ASCII characters without blanks, around
// which blanks (a newline added by an editor) are ignored.
std::optional<std::string> ReadableId(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.size() > 128) return std::nullopt;
    // Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they exceed
    // 0x7E).
    for (char c : text)
        if (c < 0x21 || c > 0x7E) return std::nullopt;
    return text;
}

std::string LoadOrCreate() {
    if (auto text = DataFolder::ReadAllText(DeviceId::kFileName, 4096)) {
        if (auto id = ReadableId(*text)) return *id;
        Debug::LogErrorf("The device id file in {} is damaged; making a new device id", DataFolder::Path().string());
    }
    std::string id = NewId();
    DataFolder::WriteAllText(DeviceId::kFileName, id);
    return id;
}

}  // namespace

std::string DeviceId::Get() {
    Cache& cache = TheCache();
    if (cache.overridden) return *cache.overridden;
    const std::filesystem::path folder = DataFolder::Path();
    // A data folder changed during the run makes the cached id stale, so the id is then loaded
    // from the new folder.
    if (cache.id.empty() || cache.folder != folder) {
        cache.id = LoadOrCreate();
        cache.folder = folder;
    }
    return cache.id;
}

void DeviceId::Override(std::string id) { TheCache().overridden = std::move(id); }
void DeviceId::ClearOverride() { TheCache().overridden.reset(); }

}  // namespace engine
