#pragma once
// The completed-mission record: every mission the player has completed, oldest first, kept in
// its own plain JSON file (savePath under the data folder) and mirrored to the cloud under the
// same name, leading "/" included.
//
// File form: [{"questID":1,"level":0,"completedAt":"-8585..."}, ...]. A mission completed twice
// has two entries. The file is written and read through Managers::SaveFile (atomic writes, one
// size limit, damaged files kept aside). A missing file leaves the record empty; a text that is
// not this form (not JSON, another shape, a value of the wrong type or out of range) leaves it
// empty with the warning "Error parsing loaded data".
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "missions/CompletedQuest.h"

namespace Missions {

struct QuestSO;

class PlayerQuests {
public:
    static constexpr std::string_view DefaultSavePath = "/player_done_quests.save";

    std::vector<CompletedQuest> quests;
    std::string savePath{DefaultSavePath};

    bool IsEmpty() const { return quests.empty(); }
    bool IsDone(const QuestSO& quest) const;
    // Appends the mission with the current local time and saves with cloud.
    void AddDoneQuest(const QuestSO& quest);
    // Removes the oldest entry of the mission (nothing if none) and saves with cloud.
    void RemoveDoneQuest(const QuestSO& quest);

    void LoadData();
    void LoadData(std::string_view json);
    // The entries of a text in the file form, or none (with the warning) for any other text.
    static std::optional<std::vector<CompletedQuest>> DeserializeData(std::string_view json);
    std::string SerializeData() const;
    // Writes the file; with saveToCloud also sends the same text under savePath. onDone gets
    // false when the file could not be written (the old one stays) or the send failed.
    void SaveData(bool saveToCloud, std::function<void(bool)> onDone = nullptr);
    // Removes all entries (memory only).
    void Clear() { quests.clear(); }

private:
    // Replaces the entries with those of the text; false (logged, record empty) if it is not the form.
    bool ReadEntries(std::string_view json);
};

}  // namespace Missions
