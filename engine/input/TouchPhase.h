#pragma once
// Where a finger is in its life on the screen, as seen in one frame.
namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

}  // namespace engine
