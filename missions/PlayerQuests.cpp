/*
 * Keeps the completed missions as a list in memory and moves them to and from JSON text. Both
 * loads go through ReadEntries, which clears the list and refills it from a text that parsed as a
 * whole. Adding and removing change the list first and then save all of it, to the file and the
 * cloud.
 */
#include "missions/PlayerQuests.h"

#include <algorithm>
#include <utility>

#include "core/SaveFile.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"
#include "missions/QuestSO.h"

namespace Missions {
namespace {

// The time is ignored, and the level counts: a mission completed at level One is still open at
// level Two.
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

// One entry goes per call, so a mission completed twice still counts as done afterwards. The save
// runs even when nothing matched.
void PlayerQuests::RemoveDoneQuest(const QuestSO& quest) {
    auto it = std::find_if(quests.begin(), quests.end(), [&](const CompletedQuest& e) { return SameMission(e, quest); });
    if (it != quests.end()) quests.erase(it);
    SaveData(true);
}

// Clearing first leaves the record empty even if the reader callback is not run. The callback's
// answer tells SaveFile whether the text was usable.
void PlayerQuests::LoadData() {
    Clear();
    Managers::SaveFile::Load(savePath, [this](std::string_view json) {
        return ReadEntries(json) ? Managers::SaveFile::Reading::Whole : Managers::SaveFile::Reading::Unreadable;
    });
}

void PlayerQuests::LoadData(std::string_view json) { ReadEntries(json); }

bool PlayerQuests::ReadEntries(std::string_view json) {
    Clear();
    // An empty text is a valid empty record, not a damaged one.
    if (json.empty()) return true;
    auto entries = DeserializeData(json);
    if (!entries) return false;
    quests = std::move(*entries);
    return true;
}

std::optional<std::vector<CompletedQuest>> PlayerQuests::DeserializeData(std::string_view json) {
    std::vector<CompletedQuest> entries;
    std::string error;
    // Entries read before an error are dropped with the local list, so a partly parsed record does
    // not reach the caller.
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
    // savePath is passed twice, as the local file and as the cloud name.
    Managers::SaveFile::Save(savePath, savePath, SerializeData(), saveToCloud, std::move(onDone));
}

}  // namespace Missions
