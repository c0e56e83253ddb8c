#pragma once
// One step of the battery: charging at a station, standing or moving.
namespace Gameplay {

enum class ConsumingType { Charge = 0, Idle = 1, Move = 2 };

}  // namespace Gameplay
