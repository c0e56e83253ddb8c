/*
 * Builds the two shape forms and their axis-aligned bounds. The factories store sizes as absolute
 * values, so a negative extent or radius cannot turn the bounds inside out. Sphere goes through
 * Capsule, which leaves bounds() one round case and one box case.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>

namespace engine {

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation;
    s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return s;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius) { return Capsule(center, center, radius); }

WorldShape WorldShape::Capsule(Vector3 p0, Vector3 p1, float radius) {
    WorldShape s;
    s.kind = Kind::Round;
    s.p0 = p0;
    s.p1 = p1;
    s.radius = std::fabs(radius);
    // The midpoint gives round shapes a center too; their bounds use only p0, p1 and radius.
    s.center = (p0 + p1) * 0.5f;
    return s;
}

Bounds WorldShape::bounds() const {
    if (kind == Kind::Round) {
        const Vector3 r{radius, radius, radius};
        // The segment's ends come in no set order, so the corners are picked per axis.
        const Vector3 lo{std::fmin(p0.x, p1.x), std::fmin(p0.y, p1.y), std::fmin(p0.z, p1.z)};
        const Vector3 hi{std::fmax(p0.x, p1.x), std::fmax(p0.y, p1.y), std::fmax(p0.z, p1.z)};
        return {lo - r, hi + r};
    }
    // The box's extent along each world axis is the sum of its rotated half axes' components.
    const Vector3 ax = rotation * Vector3{halfExtents.x, 0, 0};
    const Vector3 ay = rotation * Vector3{0, halfExtents.y, 0};
    const Vector3 az = rotation * Vector3{0, 0, halfExtents.z};
    // Half extents (2, 1, 1) turned 45 degrees about z reach 1.41 + 0.71 = 2.12 along x; signed
    // terms would partly cancel.
    const Vector3 e{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                    std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return {center - e, center + e};
}

}  // namespace engine
