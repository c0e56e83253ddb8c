#pragma once
// What a window animation moves: the window's position, or the scale of its first child.
namespace UI {

enum class TweenProperty { Position = 0, Scale = 1 };

}  // namespace UI
