#pragma once
// The progress of one whole cloud save (SaveLoad::SaveAll): one entry per key sent, in the order
// sent, each Ongoing until its answer sets Success or Fail. The save as a whole is Ongoing while
// the first unanswered entry is younger than timeoutPeriod seconds of game time, Fail as soon as
// an entry failed or timed out, Success when every entry succeeded. A late answer still sets its
// entry, but a save already reported as failed stays so for its window.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ProgressState.h"

namespace Managers {

class CloudSaveProgress {
public:
    static constexpr std::string_view GameDataKey = "gameData";

    float timeoutPeriod = 10;
    // Game time (seconds since the game started) when the progress was created.
    double startTime = 0;
    std::vector<std::pair<std::string, ProgressState>> savesInProgress;

    CloudSaveProgress();

    static std::string_view PlayerInventoryKey();
    static std::string_view PlayerToolsInventoryKey();
    static std::string_view PlayerUpgradesInventoryKey();
    static std::string_view PlayerQuestsKey();
    static std::string_view PointsKey();
    static std::string_view MarvoltitesKey();

    // Adds the key as Ongoing (at the end; a key already there is set back to Ongoing).
    void Add(std::string_view key);
    // Success or Fail for the key; a key that was never added is ignored.
    void UpdateProgress(std::string_view key, bool success);
    // See the top of the file. An Ongoing entry found past the time-out is marked Timeout.
    ProgressState GetProgress();
    // The key's state, or none.
    const ProgressState* StateOf(std::string_view key) const;
};

}  // namespace Managers
