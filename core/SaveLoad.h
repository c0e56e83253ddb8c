#pragma once
// The live save record and its local file "/gameData.json" in the data folder.
//
// The file holds the record's compact JSON text. In a released build that text is scrambled:
// its UTF-16 code units are XORed with those of Codeword (unit i with codeword unit i mod 16)
// and the resulting units are written as UTF-8 (see Utf16Text and docs/save-format.md). A
// development build writes and reads the plain JSON; `scrambleSaves` starts from the build and
// may be switched at run time (tests cover both forms in one build). Each form reads the other as
// unreadable.
//
// The file is written and read through SaveFile: writes are atomic, so a save cut off half-way
// never replaces a good file, and a record too large to read back is never written. A missing,
// unreadable or damaged file leaves the record in memory as it was, with one log line; a file
// that is there but does not read whole is kept aside as a copy before the next save replaces it.
//
// The cloud save mirrors every local save as seven key/value entries: "gameData" (this file's
// text), the three inventories' and the completed missions' files under their save paths
// ("/player_inventory.save", ...), and "PlayerPoints" and "PlayerMarvoltites" (decimal). SaveAll
// writes every local save and sends all seven; LoadCloudSave replaces every local save with a
// downloaded one; IsEmptySave and IsLocalSaveEmpty decide, after signing in, which one wins.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/CloudSaveProgress.h"
#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Ref.h"

namespace Inventory {
class InventoryManager;
}

namespace Managers {

class PointsManager;
class QuestsManager;

class SaveLoad {
public:
    using CloudSaveProgress = Managers::CloudSaveProgress;
    // A downloaded cloud save: key -> value.
    using CloudSave = std::map<std::string, std::string>;

    // The scrambling codeword: a fixed text of the build, the same in every released build. It
    // keeps casual readers out of the file; it is not a secret and protects nothing.
    static constexpr std::string_view Codeword = "MarvoltColony#16";
    static_assert(Codeword.size() == 16);

    static constexpr std::string_view SaveFileName = "/gameData.json";

    static constexpr std::string_view BaseSceneName = "Base_New";
    static constexpr std::string_view Planet1SceneName = "Planet";
    static constexpr std::string_view MultiPlayerSceneName = "Multiplayer";
    static constexpr std::string_view LobbySceneName = "Lobby";
    static inline std::string splashSceneName = "Splash";

    static inline GameData gameData;
    static inline engine::Ref<Inventory::InventoryManager> inventoryManager;
    static inline engine::Ref<QuestsManager> questsManager;
    static inline engine::Ref<PointsManager> pointsManager;

    static inline bool scrambleSaves = !engine::Application::isDevelopmentBuild();

    // Writes the record to the file; with saveToCloud also sends the same text under "gameData".
    // onDone gets false if the file could not be written (the old file is kept) or the send failed.
    static void Save(bool saveToCloud, std::function<void(bool)> onDone = nullptr);
    // Reads the file into the record, if there is one that reads.
    static void Load();
    // Decodes and parses the text; on success it replaces the record, otherwise the record stays.
    static void Load(std::string_view encodedJsonData);
    static std::optional<GameData> DeserializeGameData(std::string_view encodedJsonData);
    // The text Save writes: the record's JSON (with the password emptied), scrambled if on.
    static std::string SerializeGameData(const GameData& data);

    static void DeleteSaveFile();
    static void InitializeSaveFile();
    // Deletes the record's file, the inventories' and completed missions' files and every
    // preference; logs "DeletedAllData".
    static void DeleteAllFiles();
    // Resets every save in memory (nothing is written).
    static void InitializeAllSaves();

    // Writes every local save and sends the seven entries (the points and the currency always
    // go to the cloud); the progress object follows their answers. Saves that do not go to the
    // cloud report at once.
    static std::shared_ptr<CloudSaveProgress> SaveAll(bool saveToCloud);
    // Resets every local save, then takes each entry of the cloud save that is there (logged
    // "Loading cloud save: KEY: VALUE", or "Loading cloud save: KEY is missing"); the signed-in
    // account stays the one in use. An entry that does not read leaves its save reset.
    static void LoadCloudSave(const CloudSave& save);
    // The cloud save holds no completed mission and no online level.
    static bool IsEmptySave(const CloudSave& save);
    // The local save holds no completed mission and no online level.
    static bool IsLocalSaveEmpty();

    // XORs code unit i of the UTF-8 text with codeword unit i mod 16; its own inverse. None if
    // the text is not UTF-8.
    static std::optional<std::string> Scramble(std::string_view text);

private:
    // Decodes and parses the text into data; logs what it could not read.
    static SaveFile::Reading ReadGameData(std::string_view encodedJsonData, GameData& data);
};

}  // namespace Managers
