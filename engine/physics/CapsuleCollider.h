#pragma once
// A capsule around `center`: total length `height` (caps included) along the local axis
// `direction` (0 = x, 1 = y, 2 = z), of `radius`. A height below twice the radius is a sphere.
// The scale along the axis stretches the length; the larger of the other two scales the radius.
#include "engine/data/Reflect.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    MARVOLT_FIELDS_WITH_BASE(CapsuleCollider, Collider, radius, height, direction)

    WorldShape Shape() const override;
};

}  // namespace engine
