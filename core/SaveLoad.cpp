#include "core/SaveLoad.h"

#include <filesystem>
#include <utility>

#include "api/API_Handler.h"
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

// True when something of any kind (a file, a folder, something unreadable) has the name.
bool SomethingIsThere(std::string_view name) {
    const auto path = engine::DataFolder::PathOf(name);
    if (!path) return true;  // a refused name is logged by the data folder
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(*path, ec);
    return status.type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::optional<std::string> SaveLoad::Scramble(std::string_view text) {
    return Utf16Text::XorUnits(text, Codeword);
}

std::string SaveLoad::SerializeGameData(const GameData& data) {
    engine::Json json = engine::ToJson(data);
    json["player"]["password"] = "";  // the record never carries the password
    const std::string text = engine::JsonText::Dump(json);
    if (!scrambleSaves) return text;
    // The dump is UTF-8 (bytes that were not are written as U+FFFD), so scrambling cannot fail.
    return Scramble(text).value_or(std::string());
}

void SaveLoad::Save(bool saveToCloud, std::function<void(bool)> onDone) {
    const std::string text = SerializeGameData(gameData);
    const bool written = engine::DataFolder::WriteAllText(SaveFileName, text);
    if (saveToCloud) {
        Api::API_Handler::SendSave(kCloudKey, text, [written, onDone = std::move(onDone)](bool sent) {
            if (onDone) onDone(written && sent);
        });
        return;
    }
    if (onDone) onDone(written);
}

void SaveLoad::Load() {
    if (!SomethingIsThere(SaveFileName)) {
        engine::Debug::Log("Game data not found!");
        return;
    }
    // A folder, an unreadable or an oversized file: the data folder logs what it found.
    const auto text = engine::DataFolder::ReadAllText(SaveFileName, kMaxSaveBytes);
    if (text) Load(*text);
}

void SaveLoad::Load(std::string_view encodedJsonData) {
    if (auto data = DeserializeGameData(encodedJsonData)) gameData = std::move(*data);
}

std::optional<GameData> SaveLoad::DeserializeGameData(std::string_view encodedJsonData) {
    std::string plain;
    if (scrambleSaves) {
        auto unscrambled = Scramble(encodedJsonData);
        if (!unscrambled) {
            engine::Debug::LogError("The saved game data is not UTF-8 text; keeping the current record");
            return std::nullopt;
        }
        plain = std::move(*unscrambled);
        encodedJsonData = plain;
    }
    GameData data;
    std::string error;
    if (!engine::FromJsonText(encodedJsonData, data, &error)) {
        engine::Debug::LogErrorf("The saved game data could not be read ({}); keeping the current record", error);
        return std::nullopt;
    }
    if (!error.empty()) engine::Debug::LogWarningf("Parts of the saved game data were skipped: {}", error);
    return data;
}

void SaveLoad::DeleteSaveFile() {
    engine::DataFolder::Delete(SaveFileName);
    InitializeSaveFile();
}

void SaveLoad::InitializeSaveFile() { gameData = GameData(); }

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
