#pragma once
// Which online level (1 to 5). The numbers are kept in the save record's onlineDoneLevels and
// carried in the room property "Level".
namespace Missions {

enum class OnlineID { None = 0, Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4, Level5 = 5 };

}  // namespace Missions
