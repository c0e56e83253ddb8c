#pragma once

namespace engine {

// The simple shapes every object of the game is drawn as (there is no external art).
// Numbers as scene files write them.
enum class PrimitiveKind { Box = 0, Sphere = 1, Cylinder = 2, Capsule = 3, Plane = 4 };

}  // namespace engine
