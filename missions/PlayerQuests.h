#pragma once
// The completed-mission record: every mission the player has completed, oldest first, kept in
// its own plain JSON file (savePath under the data folder) and mirrored to the cloud.
//
// This version holds the entries and the in-memory operations; the file and cloud operations
// (LoadData, SaveData, AddDoneQuest, RemoveDoneQuest, IsDone) join with the mission manager.
#include <string>
#include <string_view>
#include <vector>

#include "missions/CompletedQuest.h"

namespace Missions {

class PlayerQuests {
public:
    static constexpr std::string_view DefaultSavePath = "/player_done_quests.save";

    std::vector<CompletedQuest> quests;
    std::string savePath{DefaultSavePath};

    bool IsEmpty() const { return quests.empty(); }
    // Removes all entries (memory only).
    void Clear() { quests.clear(); }
};

}  // namespace Missions
