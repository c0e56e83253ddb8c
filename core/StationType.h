#pragma once
// The kind of a station: the key of the game manager's station registry and the pick-up and
// destination of delivery missions. The numbers are part of the saved and authored data.
namespace Managers {

enum class StationType { None = 0, Base = 1, Charge = 2, Greenhouse = 3, Water = 4, Air = 5, LockedBox = 6 };

}  // namespace Managers
