#pragma once
// The stage of the story a mission belongs to.
namespace Missions {

enum class QuestLevel { One = 0, Two = 1, Three = 2, Four = 3, Five = 4, Six = 5 };

}  // namespace Missions
