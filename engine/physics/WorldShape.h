#pragma once
// A collider's shape placed in the world, in one of two forms that every query understands:
//   - a box: centre, rotation and half extents (scale already applied);
//   - a round shape: the set of points within `radius` of the segment p0..p1. A sphere is the
//     segment of length zero, a capsule the segment between its two cap centres.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

struct WorldShape {
    enum class Kind { Box, Round };

    Kind kind = Kind::Round;
    // Box.
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
    // Round.
    Vector3 p0, p1;
    float radius = 0;

    static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static WorldShape Sphere(Vector3 center, float radius);
    static WorldShape Capsule(Vector3 p0, Vector3 p1, float radius);

    Bounds bounds() const;
};

}  // namespace engine
