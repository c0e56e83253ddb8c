#pragma once
// The motions of a single interface element. The numbers are those of the scene data.
namespace UI {

enum class UiElementTweenType { Shake = 0, SizeUp = 1, Rotate = 2, Popup = 3, Hover = 4, Fly = 5 };

}  // namespace UI
