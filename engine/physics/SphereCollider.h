#pragma once
// A sphere around `center`. Under a non-uniform scale it stays a sphere, of the largest scaled radius.
#include "engine/data/Reflect.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    MARVOLT_FIELDS_WITH_BASE(SphereCollider, Collider, radius)

    WorldShape Shape() const override;
};

}  // namespace engine
