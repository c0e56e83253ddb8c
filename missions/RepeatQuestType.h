#pragma once
// What brings a repeated mission back: some hours after it was done, or another mission's completion.
namespace Missions {

enum class RepeatQuestType { Time = 0, Quest = 1 };

}  // namespace Missions
