#pragma once
// A move command of the pin puzzle: both pins step one crossing this way.
namespace Gameplay {

enum class MoveDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

}  // namespace Gameplay
