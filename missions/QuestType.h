#pragma once
// What kind of task a mission is.
namespace Missions {

enum class QuestType {
    None = 0,
    Build = 1,
    Find = 2,
    Fix = 3,
    Upgrade = 4,
    Question = 5,
    Deliver = 6,
    RoverHint = 7,
    Analyze = 8,
    LockedBox = 9,
};

}  // namespace Missions
