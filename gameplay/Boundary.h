#pragma once
// The ground area a building or the flag may be placed in: a rectangle on the ground plane
// around `center`, `range.x` wide along x and `range.y` deep along z. A mission's allowed area
// is its area prefab: centred where that prefab stands, sized by the x and z scale of the
// prefab's first child (the areas' "Bounds" child).
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Gameplay {

struct Boundary {
    engine::Vector3 center;
    engine::Vector2 range;

    static Boundary OfArea(std::string_view areaPrefab);
    // The edges on the ground plane as (min, max).
    engine::Vector2 XEdges() const { return {center.x - range.x / 2, center.x + range.x / 2}; }
    engine::Vector2 ZEdges() const { return {center.z - range.y / 2, center.z + range.y / 2}; }
};

}  // namespace Gameplay
