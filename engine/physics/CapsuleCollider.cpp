/*
 * Reduces the capsule to a world-space segment between its cap centres plus a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Transform.h"

namespace engine {

WorldShape CapsuleCollider::Shape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // Absolute values keep a mirrored object's lengths positive.
    const float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const int axis = Mathf::Clamp(direction, 0, 2);
    const float axisScale = scales[axis];
    const float radialScale = std::fmax(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
    const float worldRadius = radius * radialScale;
    // Height 2 and radius 0.5 at scale 1 give 0.5, so the caps end 1 from the centre. Height 0.5
    // would give -0.25, and the clamp makes it a sphere.
    const float half = std::fmax(0.0f, height * axisScale * 0.5f - worldRadius);
    const Vector3 localAxis = axis == 0 ? Vector3::right : (axis == 1 ? Vector3::up : Vector3::forward);
    const Vector3 worldAxis = t.rotation() * localAxis;
    const Vector3 c = t.TransformPoint(center);
    return WorldShape::Capsule(c - worldAxis * half, c + worldAxis * half, worldRadius);
}

MARVOLT_COMPONENT(CapsuleCollider)

}  // namespace engine
