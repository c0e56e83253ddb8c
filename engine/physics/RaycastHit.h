#pragma once
// What a ray hit: the collider, the point on its surface, the surface normal there and the
// distance from the ray's origin.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Transform* transform() const;
};

}  // namespace engine
