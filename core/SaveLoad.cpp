/*
 * Keeps the save record in the static gameData and moves it between memory, the local file and the
 * cloud save. Writing goes through SerializeGameData to SaveFile; text from the file and from the
 * cloud comes back through the same ReadGameData. SaveAll and LoadCloudSave widen this to the
 * inventories, quests and points, reached through manager references that may be empty. A part
 * whose manager is absent is reported as failed when saving and passed over when loading.
 */
#include "core/SaveLoad.h"

#include <utility>

#include "core/SaveFile.h"
#include "core/Utf16Text.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "inventory/InventoryManager.h"
#include "missions/PlayerQuests.h"
#include "missions/PointsManager.h"
#include "missions/QuestsManager.h"

namespace Managers {
namespace {

// The cloud-save key of the record.
constexpr std::string_view kCloudKey = "gameData";

}  // namespace

// XOR with the same codeword undoes itself, so this one call both scrambles and unscrambles.
// Changing Codeword would make scrambled saves already written unreadable.
std::optional<std::string> SaveLoad::Scramble(std::string_view text) {
    return Utf16Text::XorUnits(text, Codeword);
}

std::string SaveLoad::SerializeGameData(const GameData& data) {
    // The password is cleared on a copy, so the live record stays as it is.
    GameData written = data;
    written.player.password.clear();  // the record never carries the password
    const std::string text = engine::ToJsonText(written);
    if (!scrambleSaves) return text;
    // The dump is UTF-8 (bytes that were not are written as U+FFFD), so scrambling cannot fail.
    return Scramble(text).value_or(std::string());
}

// The text is made during this call, so changes to gameData while a send is under way are not part
// of it.
void SaveLoad::Save(bool saveToCloud, std::function<void(bool)> onDone) {
    SaveFile::Save(SaveFileName, kCloudKey, SerializeGameData(gameData), saveToCloud, std::move(onDone));
}

void SaveLoad::Load() {
    // The text is read into a fresh record, and gameData is replaced only if that gave something
    // usable, so an unreadable file leaves it untouched. The reading goes back to SaveFile, which
    // decides from it whether to keep the file aside. found is true for a damaged file too; the
    // message below is for an absent one.
    const bool found = SaveFile::Load(SaveFileName, [](std::string_view text) {
        GameData data;
        const SaveFile::Reading reading = ReadGameData(text, data);
        if (reading != SaveFile::Reading::Unreadable) gameData = std::move(data);
        return reading;
    });
    if (!found) engine::Debug::Log("Game data not found!");
}

// Takes text that is already in memory, such as a cloud entry, so no file is kept aside here.
// Unreadable text leaves gameData unchanged.
void SaveLoad::Load(std::string_view encodedJsonData) {
    if (auto data = DeserializeGameData(encodedJsonData)) gameData = std::move(*data);
}

// A partly read record still counts as a result; nullopt means that nothing could be used.
std::optional<GameData> SaveLoad::DeserializeGameData(std::string_view encodedJsonData) {
    GameData data;
    if (ReadGameData(encodedJsonData, data) == SaveFile::Reading::Unreadable) return std::nullopt;
    return data;
}

SaveFile::Reading SaveLoad::ReadGameData(std::string_view encodedJsonData, GameData& data) {
    // Declared outside the block because encodedJsonData is pointed at it below and must stay
    // valid until the parse is done.
    std::string plain;
    if (scrambleSaves) {
        auto unscrambled = Scramble(encodedJsonData);
        if (!unscrambled) {
            engine::Debug::LogError("The saved game data is not UTF-8 text; keeping the current record");
            return SaveFile::Reading::Unreadable;
        }
        plain = std::move(*unscrambled);
        encodedJsonData = plain;
    }
    std::string error;
    if (!engine::FromJsonText(encodedJsonData, data, &error)) {
        engine::Debug::LogErrorf("The saved game data could not be read ({}); keeping the current record", error);
        return SaveFile::Reading::Unreadable;
    }
    // A successful parse can still fill error: the text was usable, but parts of it were skipped.
    if (error.empty()) return SaveFile::Reading::Whole;
    engine::Debug::LogWarningf("Parts of the saved game data were skipped: {}", error);
    return SaveFile::Reading::Partly;
}

// The record in memory is reset along with the file. Otherwise the next Save, such as the one in
// GameManager::OnDestroy, would write the deleted progress back.
void SaveLoad::DeleteSaveFile() {
    engine::DataFolder::Delete(SaveFileName);
    InitializeSaveFile();
}

void SaveLoad::InitializeSaveFile() { gameData = GameData(); }

// Of the state in memory, this resets the record itself; what the managers hold is cleared by
// InitializeAllSaves, so a full reset needs both, as in LoadCloudSave. PlayerPrefs is wiped as a
// whole, not key by key.
void SaveLoad::DeleteAllFiles() {
    DeleteSaveFile();
    for (std::string_view name : {Inventory::InventoryManager::PlayerInventoryPath,
                                  Inventory::InventoryManager::PlayerToolsInventoryPath,
                                  Inventory::InventoryManager::PlayerUpgradesInventoryPath,
                                  Missions::PlayerQuests::DefaultSavePath})
        if (engine::DataFolder::Exists(name)) engine::DataFolder::Delete(name);
    engine::PlayerPrefs::DeleteAll();
    engine::Debug::Log("DeletedAllData");
}

void SaveLoad::InitializeAllSaves() {
    InitializeSaveFile();
    if (inventoryManager) {
        inventoryManager->playerInventory.Clear();
        inventoryManager->playerToolsInventory.Clear();
        inventoryManager->playerUpgradesInventory.Clear();
    }
    if (questsManager) questsManager->playerQuests.Clear();
    if (pointsManager) pointsManager->Clear();
}

}  // namespace Managers

namespace Managers {
namespace {

// Null means the key is missing; an entry with an empty value still gives a pointer. The pointer
// leads into save and must not outlive it.
const std::string* Entry(const SaveLoad::CloudSave& save, std::string_view key) {
    const auto it = save.find(std::string(key));
    return it == save.end() ? nullptr : &it->second;
}

// Logs what the cloud save holds under the key; gives the value, or null when it is missing.
const std::string* Loaded(const SaveLoad::CloudSave& save, std::string_view key) {
    const std::string* value = Entry(save, key);
    if (value)
        engine::Debug::Logf("Loading cloud save: {}: {}", key, *value);
    else
        engine::Debug::Logf("Loading cloud save: {} is missing", key);
    return value;
}

// The container's savePath serves as its cloud key. Without an entry the container stays as the
// caller left it, which in LoadCloudSave is cleared. The data has just come from the cloud, so it
// is saved to the local file without being sent back.
void LoadContainer(const SaveLoad::CloudSave& save, Inventory::InventoryObject& inventory) {
    if (const std::string* value = Loaded(save, inventory.savePath)) {
        inventory.LoadData(*value);
        inventory.SaveData(false);
    }
}

}  // namespace

// The result has the same seven entries whichever managers are running: the record, three
// inventories, the quests and two for points. Some may already be answered when it is returned.
// saveToCloud is not passed to the two points saves.
std::shared_ptr<CloudSaveProgress> SaveLoad::SaveAll(bool saveToCloud) {
    auto progress = std::make_shared<CloudSaveProgress>();
    // Each answer updates its own entry; the entry exists before its save starts, since a save
    // that does not go to the cloud answers at once.
    auto start = [&progress](std::string_view key, const std::function<void(std::function<void(bool)>)>& save) {
        progress->Add(key);
        // The callback holds its own share of progress and its own copy of the key, so a late
        // answer still finds both after SaveAll has returned, even if the caller has dropped the
        // result.
        save([progress, key = std::string(key)](bool success) { progress->UpdateProgress(key, success); });
    };
    auto missing = [](const char* what) {
        return [what](const std::function<void(bool)>& done) {
            engine::Debug::LogErrorf("No {} is running: its part of the save is not written", what);
            done(false);
        };
    };
    start(CloudSaveProgress::GameDataKey, [saveToCloud](auto done) { Save(saveToCloud, std::move(done)); });
    Inventory::InventoryManager* inventory = inventoryManager.Get();
    // Each pair ties a progress key to the member that holds that inventory, so one loop body
    // serves the three containers.
    for (auto [key, member] : {std::pair{CloudSaveProgress::PlayerInventoryKey(), &Inventory::InventoryManager::playerInventory},
                               std::pair{CloudSaveProgress::PlayerToolsInventoryKey(), &Inventory::InventoryManager::playerToolsInventory},
                               std::pair{CloudSaveProgress::PlayerUpgradesInventoryKey(), &Inventory::InventoryManager::playerUpgradesInventory}}) {
        if (inventory)
            start(key, [&container = inventory->*member, saveToCloud](auto done) { container.SaveData(saveToCloud, std::move(done)); });
        else
            start(key, missing("inventory manager"));
    }
    if (QuestsManager* quests = questsManager.Get())
        start(CloudSaveProgress::PlayerQuestsKey(), [quests, saveToCloud](auto done) { quests->playerQuests.SaveData(saveToCloud, std::move(done)); });
    else
        start(CloudSaveProgress::PlayerQuestsKey(), missing("mission manager"));
    if (PointsManager* points = pointsManager.Get()) {
        start(CloudSaveProgress::PointsKey(), [points](auto done) { points->SavePointsToCloud(std::move(done)); });
        start(CloudSaveProgress::MarvoltitesKey(), [points](auto done) { points->SaveMarvoltitesToCloud(std::move(done)); });
    } else {
        start(CloudSaveProgress::PointsKey(), missing("points manager"));
        start(CloudSaveProgress::MarvoltitesKey(), missing("points manager"));
    }
    return progress;
}

void SaveLoad::LoadCloudSave(const CloudSave& save) {
    // Copied first, because DeleteAllFiles resets gameData and the signed-in account with it.
    const HPlayer account = gameData.player;
    DeleteAllFiles();
    // Files and memory are both emptied before anything is read, so an inventory or quest entry
    // missing from the cloud save ends up empty and is not mixed with earlier local progress.
    InitializeAllSaves();
    if (const std::string* value = Loaded(save, CloudSaveProgress::GameDataKey)) {
        Load(*value);
        // This must follow Load, which can replace the whole record, including its player part.
        // The save after it then carries the current account to the file and the cloud.
        gameData.player = account;
        Save(true);
    }
    if (Inventory::InventoryManager* inventory = inventoryManager.Get()) {
        LoadContainer(save, inventory->playerInventory);
        LoadContainer(save, inventory->playerToolsInventory);
        LoadContainer(save, inventory->playerUpgradesInventory);
    }
    if (QuestsManager* quests = questsManager.Get())
        if (const std::string* value = Loaded(save, quests->playerQuests.savePath)) {
            quests->playerQuests.LoadData(*value);
            quests->playerQuests.SaveData(false);
        }
    if (PointsManager* points = pointsManager.Get()) {
        if (const std::string* value = Loaded(save, PointsManager::PointsKey)) points->LoadPoints(*value);
        if (const std::string* value = Loaded(save, PointsManager::MarvoltitesKey)) points->LoadMarvoltites(*value);
    }
}

// Progress here means readable quest entries or a readable record with finished online levels.
// Inventories and points do not count: a save that holds just a points entry finds no quests and
// no record, and gives true.
bool SaveLoad::IsEmptySave(const CloudSave& save) {
    if (const std::string* quests = Entry(save, CloudSaveProgress::PlayerQuestsKey()))
        if (const auto entries = Missions::PlayerQuests::DeserializeData(*quests); entries && !entries->empty())
            return false;
    const std::string* record = Entry(save, CloudSaveProgress::GameDataKey);
    if (record == nullptr) return true;
    const auto data = DeserializeGameData(*record);
    // An unreadable record counts as empty; testing data first also keeps the access after it
    // valid.
    return !data || data->onlineDoneLevels.empty();
}

// The same two criteria as IsEmptySave, applied to the state in memory and not to the files.
// Without a quests manager, the online levels alone decide.
bool SaveLoad::IsLocalSaveEmpty() {
    const QuestsManager* quests = questsManager.Get();
    return (quests == nullptr || quests->playerQuests.IsEmpty()) && gameData.onlineDoneLevels.empty();
}

}  // namespace Managers
