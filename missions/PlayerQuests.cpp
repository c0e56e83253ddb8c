#include "missions/PlayerQuests.h"

#include <algorithm>
#include <utility>

#include "api/API_Handler.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"
#include "missions/QuestSO.h"

namespace Missions {
namespace {

bool SameMission(const CompletedQuest& entry, const QuestSO& quest) {
    return entry.questID == quest.questID && entry.level == quest.level;
}

}  // namespace

bool PlayerQuests::IsDone(const QuestSO& quest) const {
    return std::any_of(quests.begin(), quests.end(), [&](const CompletedQuest& e) { return SameMission(e, quest); });
}

void PlayerQuests::AddDoneQuest(const QuestSO& quest) {
    quests.emplace_back(quest.questID, quest.level, std::to_string(Helpers::DateTime::Now().ToBinary()));
    SaveData(true);
}

void PlayerQuests::RemoveDoneQuest(const QuestSO& quest) {
    auto it = std::find_if(quests.begin(), quests.end(), [&](const CompletedQuest& e) { return SameMission(e, quest); });
    if (it != quests.end()) quests.erase(it);
    SaveData(true);
}

void PlayerQuests::LoadData() {
    Clear();
    if (!engine::DataFolder::Exists(savePath)) return;
    if (const auto text = engine::DataFolder::ReadAllText(savePath, kMaxFileBytes)) LoadData(*text);
}

void PlayerQuests::LoadData(std::string_view json) {
    Clear();
    if (json.empty()) return;
    if (auto entries = DeserializeData(json)) quests = std::move(*entries);
}

std::optional<std::vector<CompletedQuest>> PlayerQuests::DeserializeData(std::string_view json) {
    std::vector<CompletedQuest> entries;
    std::string error;
    if (!engine::FromJsonText(json, entries, &error, {.strict = true})) {
        engine::Debug::LogWarning("Error parsing loaded data");
        engine::Debug::Logf("Completed missions: {}", error);
        return std::nullopt;
    }
    return entries;
}

std::string PlayerQuests::SerializeData() const { return engine::ToJsonText(quests); }

void PlayerQuests::SaveData(bool saveToCloud, std::function<void(bool)> onDone) {
    if (const auto path = engine::DataFolder::PathOf(savePath)) engine::Debug::Log(path->string());
    const std::string json = SerializeData();
    const bool written = engine::DataFolder::WriteAllText(savePath, json);
    if (saveToCloud) {
        Api::API_Handler::SendSave(savePath, json, [written, onDone = std::move(onDone)](bool sent) {
            if (onDone) onDone(written && sent);
        });
        return;
    }
    if (onDone) onDone(written);
}

}  // namespace Missions
