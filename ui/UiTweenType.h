#pragma once
// How a window enters and leaves: a slide from one of four sides, a pop-up scale or a fade.
// The numbers are those of the scene data.
namespace UI {

enum class UiTweenType { SlideDown = 0, SlideUp = 1, SlideLeft = 2, SlideRight = 3, Popup = 4, Fade = 5 };

}  // namespace UI
