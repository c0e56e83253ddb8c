#pragma once
// Whether an element's motion plays once, loops for ever, or (LoopLimited) does not start.
namespace UI {

enum class RepeatType { Once = 0, LoopLimited = 1, Loop = 2 };

}  // namespace UI
