/*
 * Derives a placement rectangle from an area prefab's name; the child's z scale becomes range.y,
 * and an empty name gives a default Boundary.
 */
#include "gameplay/Boundary.h"

#include "engine/data/Prefabs.h"

namespace Gameplay {

Boundary Boundary::OfArea(std::string_view areaPrefab) {
    if (areaPrefab.empty()) return {};
    const engine::Vector3 scale = engine::Prefabs::AuthoredFirstChildScale(areaPrefab);
    return {engine::Prefabs::AuthoredPosition(areaPrefab), {scale.x, scale.z}};
}

}  // namespace Gameplay
