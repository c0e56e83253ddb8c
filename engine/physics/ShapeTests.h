#pragma once
// Exact tests between world shapes (WorldShape.h): overlap with the push that separates two
// shapes, and the first hit of a ray. Touching counts as overlapping.
//
// Segment-against-shape distances are found by minimising the (convex) distance along the
// segment with a golden-section search; every shape pair reduces to that or to the separating
// axes of two boxes, which keeps one method for all pairs.
#include <optional>

#include "engine/physics/WorldShape.h"

namespace engine {

class ShapeTests {
public:
    // Moving `a` by normal * depth separates it from `b`.
    struct Penetration {
        Vector3 normal;
        float depth = 0;
    };
    struct RayHit {
        float distance = 0;
        Vector3 normal;
    };

    static std::optional<Penetration> Penetrate(const WorldShape& a, const WorldShape& b);
    static bool Overlap(const WorldShape& a, const WorldShape& b) { return Penetrate(a, b).has_value(); }
    // A ray that starts inside the shape does not hit it (it only finds surfaces it enters).
    static std::optional<RayHit> Raycast(const WorldShape& shape, Vector3 origin, Vector3 unitDirection, float maxDistance);

    static Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);
};

}  // namespace engine
