#include "core/SaveFile.h"

#include <filesystem>
#include <utility>

#include "api/API_Handler.h"
#include "engine/storage/DataFolder.h"

namespace Managers {

bool SaveFile::Load(std::string_view name, const Reader& read) {
    const auto path = engine::DataFolder::PathOf(name);
    std::error_code ec;
    if (!path || std::filesystem::symlink_status(*path, ec).type() == std::filesystem::file_type::not_found) return false;
    // A folder, an unreadable or an oversized file: the data folder logs what it found.
    const auto text = engine::DataFolder::ReadAllText(name, kMaxBytes);
    if (!text || read(*text) != Reading::Whole) engine::DataFolder::KeepAside(name);
    return true;
}

void SaveFile::Save(std::string_view name, std::string_view cloudKey, std::string_view text, bool toCloud,
                    std::function<void(bool)> onDone) {
    // The data folder refuses, and logs, a text over the limit; the cloud then gets nothing
    // either, since the same reading limit holds for what comes back from it.
    const bool written = engine::DataFolder::WriteAllText(name, text, kMaxBytes);
    if (toCloud && (written || text.size() <= kMaxBytes)) {
        Api::API_Handler::SendSave(cloudKey, text, [written, onDone = std::move(onDone)](bool sent) {
            if (onDone) onDone(written && sent);
        });
        return;
    }
    if (onDone) onDone(written);
}

}  // namespace Managers
