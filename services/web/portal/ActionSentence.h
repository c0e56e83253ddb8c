#pragma once
// A learning action of the logs as one Arabic sentence for a parent: a feeling chosen, a
// donation, an answer, a mission completed... Other actions (walking, collecting) are not
// learning actions and have none. The sentence is plain text, to be escaped where it is shown.
#include <optional>
#include <string>

#include "services/web/StorageRecords.h"

namespace web {

class MissionTitles;

class ActionSentence {
public:
    static std::optional<std::string> Describe(const LoggedAction& action, const MissionTitles& titles);
};

}  // namespace web
