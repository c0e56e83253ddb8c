/*
 * Builds the world sphere from the object's current transform on every call.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Transform.h"

namespace engine {

WorldShape SphereCollider::Shape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // Absolute values let mirrored axes count: scale (1, -3, 2) gives 3, so radius 0.5 becomes
    // 1.5.
    const float scale = std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
    return WorldShape::Sphere(t.TransformPoint(center), radius * scale);
}

MARVOLT_COMPONENT(SphereCollider)

}  // namespace engine
