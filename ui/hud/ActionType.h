#pragma once
// What the HUD's single interact button offers; its icon comes from the ActionsSpritesSO table.
// The numbers are those of the scene data.
namespace Managers {

enum class ActionType { Collect = 0, Break = 1, Dig = 2, Fix = 3, Place = 4, Recycle = 5, Busy = 6, Camera = 7, None = 100 };

}  // namespace Managers
