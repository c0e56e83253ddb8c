// The completed-mission record (player_done_quests.save) as the game reads it; what reads must
// write and read back to the same text.
#include "engine/data/Json.h"
#include "missions/PlayerQuests.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    const auto quests = Missions::PlayerQuests::DeserializeData(fuzzing::Text(data, size));
    if (!quests) return 0;
    const std::string written = engine::ToJsonText(*quests);
    const auto again = Missions::PlayerQuests::DeserializeData(written);
    if (!again) std::abort();
    fuzzing::RequireSameText(written, engine::ToJsonText(*again));
    return 0;
}
