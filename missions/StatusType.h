#pragma once
// The colony's three life systems shown on the HUD's planet indicators.
namespace Managers {

enum class StatusType { O2 = 0, Plant = 1, Water = 2 };

}  // namespace Managers
