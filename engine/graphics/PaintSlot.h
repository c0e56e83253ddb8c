#pragma once

namespace engine {

// Which of a robot's two paints a Renderable wears (the colours the player picks); the others
// keep their own colour. Numbers as scene files write them.
enum class PaintSlot { None = 0, Primary = 1, Secondary = 2 };

}  // namespace engine
