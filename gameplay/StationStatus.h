#pragma once
// Whether a station works or waits to be fixed. The numbers are those of the scene data.
namespace Gameplay {

enum class StationStatus { Working = 0, Broken = 1 };

}  // namespace Gameplay
