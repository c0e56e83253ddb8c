#pragma once
// How a sliding window leaves: back the way it came (Reverse), or on across to the far side (Next).
namespace UI {

enum class UiTweenHideType { Reverse = 0, Next = 1 };

}  // namespace UI
