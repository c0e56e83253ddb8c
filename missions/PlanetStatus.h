#pragma once
// The health of one life system of the colony, derived from the completed missions.
namespace Managers {

enum class PlanetStatus { Unavailable = 0, Progressing = 1, Healthy = 2, Broken = 3 };

}  // namespace Managers
