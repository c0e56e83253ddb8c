/*
 * Records how each key of one cloud save fared and folds the entries into a single answer. Add
 * opens an entry, UpdateProgress closes it, and GetProgress walks the list in order; a time-out is
 * noticed only when GetProgress is asked. The entries share the clock started by the constructor,
 * so adding a key later does not give it more time.
 */
#include "core/CloudSaveProgress.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "inventory/InventoryManager.h"
#include "missions/PlayerQuests.h"
#include "missions/PointsManager.h"

namespace Managers {

CloudSaveProgress::CloudSaveProgress() : startTime(engine::Time::time()) {}

std::string_view CloudSaveProgress::PlayerInventoryKey() { return Inventory::InventoryManager::PlayerInventoryPath; }
std::string_view CloudSaveProgress::PlayerToolsInventoryKey() {
    return Inventory::InventoryManager::PlayerToolsInventoryPath;
}
std::string_view CloudSaveProgress::PlayerUpgradesInventoryKey() {
    return Inventory::InventoryManager::PlayerUpgradesInventoryPath;
}
std::string_view CloudSaveProgress::PlayerQuestsKey() { return Missions::PlayerQuests::DefaultSavePath; }
std::string_view CloudSaveProgress::PointsKey() { return PointsManager::PointsKey; }
std::string_view CloudSaveProgress::MarvoltitesKey() { return PointsManager::MarvoltitesKey; }

void CloudSaveProgress::Add(std::string_view key) {
    for (auto& [name, state] : savesInProgress)
        if (name == key) {
            state = ProgressState::Ongoing;
            return;
        }
    savesInProgress.emplace_back(std::string(key), ProgressState::Ongoing);
}

void CloudSaveProgress::UpdateProgress(std::string_view key, bool success) {
    for (auto& [name, state] : savesInProgress)
        if (name == key) state = success ? ProgressState::Success : ProgressState::Fail;
}

// The pointer leads into the vector, so a later Add that makes the list grow can leave it
// dangling.
const ProgressState* CloudSaveProgress::StateOf(std::string_view key) const {
    for (const auto& [name, state] : savesInProgress)
        if (name == key) return &state;
    return nullptr;
}

ProgressState CloudSaveProgress::GetProgress() {
    // The first entry that has not succeeded decides. With Success, Ongoing, Fail the answer at 4
    // s is Ongoing; past 10 s the second entry times out and the answer is Fail.
    for (auto& [name, state] : savesInProgress) {
        switch (state) {
            case ProgressState::Success: continue;
            case ProgressState::Fail:
            case ProgressState::Timeout: return ProgressState::Fail;
            case ProgressState::Ongoing:
                if (engine::Time::time() - startTime > timeoutPeriod) {
                    state = ProgressState::Timeout;
                    return ProgressState::Fail;
                }
                return ProgressState::Ongoing;
        }
    }
    // Reached when no entry stopped the walk, which includes an empty list.
    return ProgressState::Success;
}

}  // namespace Managers
