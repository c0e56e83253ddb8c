#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/graphics/Renderable.h"
#include "engine/math/TerrainSurface.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

// Never freed: a world torn down during static destruction still finds the list there.
std::vector<TerrainCollider*>& Listed() {
    static auto* terrains = new std::vector<TerrainCollider*>();
    return *terrains;
}

}  // namespace

TerrainCollider::~TerrainCollider() { Unlist(); }

void TerrainCollider::OnAttached() { Listed().push_back(this); }

void TerrainCollider::OnDetached() { Unlist(); }

void TerrainCollider::Unlist() {
    auto& all = Listed();
    if (auto it = std::find(all.begin(), all.end(), this); it != all.end()) {
        *it = all.back();
        all.pop_back();
    }
}

bool TerrainCollider::IsLive() const { return enabled && gameObject().activeInHierarchy(); }

std::optional<float> TerrainCollider::GroundHeight(Vector3 point) const {
    const Renderable* look = GetComponent<Renderable>();
    if (!look || look->kind != PrimitiveKind::Terrain) return std::nullopt;
    // The drawn mesh is the unit square stretched by the size and the object's scale around
    // the shape's centre; only the turn about the vertical axis is undone here.
    const Transform& t = transform();
    const Vector3 size = Vector3::Scale(t.lossyScale(), look->size);
    if (std::fabs(size.x) < 1e-6f || std::fabs(size.z) < 1e-6f) return std::nullopt;
    const Vector3 centre = t.TransformPoint(look->center);
    const Vector3 local = Quaternion::Inverse(t.rotation()) * (point - centre);
    const float u = local.x / size.x, v = local.z / size.z;
    if (std::fabs(u) > 0.5f || std::fabs(v) > 0.5f) return std::nullopt;
    return centre.y + TerrainSurface::Height(u, v, look->seed) * size.y;
}

std::optional<float> TerrainCollider::GroundUnder(const World& world, Vector3 point) {
    std::optional<float> highest;
    for (const TerrainCollider* terrain : Listed()) {
        if (&terrain->gameObject().world() != &world || !terrain->IsLive()) continue;
        if (const auto h = terrain->GroundHeight(point); h && (!highest || *h > *highest)) highest = h;
    }
    return highest;
}

}  // namespace engine

MARVOLT_COMPONENT(engine::TerrainCollider)
