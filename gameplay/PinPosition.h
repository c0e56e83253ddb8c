#pragma once
// Which of the pin puzzle's two pins (each has its own lamp).
namespace Gameplay {

enum class PinPosition { Right = 0, Left = 1 };

}  // namespace Gameplay
