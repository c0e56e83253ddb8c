#pragma once

namespace engine {

// The shapes every object of the game is drawn as (there is no external art): the simple
// primitives and a few procedural meshes (a terrain with relief, a dome, an irregular rock,
// a cone, and a disc that fades towards its rim). Numbers as scene files write them.
enum class PrimitiveKind {
    Box = 0,
    Sphere = 1,
    Cylinder = 2,
    Capsule = 3,
    Plane = 4,
    Terrain = 5,
    Dome = 6,
    Rock = 7,
    Cone = 8,
    Disc = 9,
};

}  // namespace engine
