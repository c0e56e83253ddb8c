/*
 * Enabled cameras from every world share one list, which OnEnable and OnDisable maintain and the
 * static lookups filter by world. The projection methods work from the object's position and
 * rotation, using the same half-height and aspect in both directions. Neither reads the clip
 * planes.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
    auto& all = Enabled();
    // Erasing this way keeps the order of the others, which decides the main camera and ties in
    // depth.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::main() { return World::HasCurrent() ? MainOf(World::Current()) : nullptr; }

// With several tagged cameras, the one enabled earliest wins, whatever its depth.
Camera* Camera::MainOf(const World& world) {
    for (Camera* c : Enabled())
        if (&c->gameObject().world() == &world && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllOf(const World& world) {
    std::vector<Camera*> out;
    AllOf(world, out);
    return out;
}

void Camera::AllOf(const World& world, std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Enabled())
        if (&c->gameObject().world() == &world) out.push_back(c);
    // An insertion sort: stable, and unlike std::stable_sort it never allocates (a world has a
    // few cameras).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->depth > out[j]->depth; --j) std::swap(out[j - 1], out[j]);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // A point level with the camera would divide by nearly zero, so it reports the centre.
        if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
        // With a fieldOfView of 60 and z of 10 this is about 5.77, so a point 5.77 up lands at y =
        // 1. Behind the camera it turns negative and mirrors x and y, so check z first.
        halfHeight = local.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    const float halfWidth = halfHeight * aspect;
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Transform& t = transform();
    const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    if (orthographic) {
        // Orthographic rays are parallel: the viewport point shifts the origin, not the direction.
        const Vector3 offset{nx * orthographicSize * aspect, ny * orthographicSize, 0};
        return Ray(t.position() + t.rotation() * offset, t.forward());
    }
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector3 local{nx * tanHalf * aspect, ny * tanHalf, 1};
    return Ray(t.position(), t.rotation() * local);
}

MARVOLT_COMPONENT(Camera)

}  // namespace engine
