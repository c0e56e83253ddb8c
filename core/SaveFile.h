#pragma once
// The one way the player's progress files are written and read: the save record
// ("/gameData.json"), the three inventories and the completed missions.
//
// Save writes the text to the file in the data folder (atomically) and, when asked, sends the
// same text to the cloud save under the file's key; one callback hears whether all of it went
// well. A text larger than the reader takes (kMaxBytes) is refused whole: the old file stays,
// nothing is sent, the callback hears false, and the log says why.
//
// Load hands the file's text to the caller's reader. A file that is there but cannot be read (too
// large, not its form, the other build's scrambling) is kept aside as a copy before anything can
// write over it (engine::DataFolder::KeepAside), and so is one whose reader had to skip damaged
// parts: the game goes on from what it could read, and nothing of the player's is lost.
#include <cstddef>
#include <functional>
#include <string_view>

namespace Managers {

class SaveFile {
public:
    // A progress file is a few kilobytes. Files are read up to this size and never written larger.
    static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

    // What a reader made of a text.
    enum class Reading { Whole, Partly, Unreadable };
    using Reader = std::function<Reading(std::string_view text)>;

    // Reads the file, if there is one, through read; false when there is none.
    static bool Load(std::string_view name, const Reader& read);
    // Writes the text as the file; with toCloud also sends it under cloudKey. onDone (may be
    // empty) gets false when the text is refused, the file could not be written (the old one
    // stays) or the send failed.
    static void Save(std::string_view name, std::string_view cloudKey, std::string_view text, bool toCloud,
                     std::function<void(bool)> onDone);
};

}  // namespace Managers
