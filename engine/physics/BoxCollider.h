#pragma once
// A box of `size` (local units) around `center`, turning and scaling with its object.
#include "engine/data/Reflect.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    MARVOLT_FIELDS_WITH_BASE(BoxCollider, Collider, size)

    WorldShape Shape() const override;
};

}  // namespace engine
