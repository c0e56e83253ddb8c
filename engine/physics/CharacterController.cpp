/*
 * Moves a capsule in strides, resolving solids and terrain after each one and gathering the
 * touched sides in collisionFlags_. Flags and velocity describe the latest Move only.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {
constexpr int kMaxSubsteps = 64;
// Feet this close above a terrain stand on it.
constexpr float kTerrainContact = 0.01f;
}  // namespace

CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform& t = transform();
    const Vector3 start = t.position();
    collisionFlags_ = CollisionFlags::None;
    // Without live physics, or as a trigger, the object takes the full motion and touches nothing.
    if (!IsLive() || isTrigger) {
        t.SetPosition(start + motion);
    } else {
        // Steps no longer than half the radius, so that a long move cannot jump through a wall.
        PhysicsWorld& physics = PhysicsWorld::Of(gameObject().world());
        const float stride = std::fmax(0.05f, Shape().radius * 0.5f);
        // Radius 0.5 gives a stride of 0.25, so moving 1 unit takes 4 steps. No motion still takes
        // one step, which refreshes the contacts. Beyond 64 strides, the steps grow longer
        // instead.
        const int steps = std::min(kMaxSubsteps, std::max(1, int(std::ceil(motion.Magnitude() / stride))));
        for (int i = 0; i < steps; ++i) {
            t.SetPosition(t.position() + motion / float(steps));
            collisionFlags_ = collisionFlags_ | physics.PushOutOfSolids(*this) | StandOnTerrain();
        }
    }
    const float dt = gameObject().world().deltaTime();
    // Measured from the positions, so motion lost against a wall does not count.
    velocity_ = dt > 0 ? (t.position() - start) / dt : Vector3::zero;
    return collisionFlags_;
}

CollisionFlags CharacterController::StandOnTerrain() {
    const WorldShape shape = Shape();
    const Vector3 lowest = shape.p0.y < shape.p1.y ? shape.p0 : shape.p1;
    const auto ground = TerrainCollider::GroundUnder(gameObject().world(), lowest);
    if (!ground) return CollisionFlags::None;
    // Ground at 2 with feet at 1.9 gives 0.1 and a lift by that much; feet at 2.005 count as
    // standing but are not moved.
    const float below = *ground - (lowest.y - shape.radius);  // how deep the feet are in it
    if (below < -kTerrainContact) return CollisionFlags::None;
    if (below > 0) transform().SetPosition(transform().position() + Vector3::up * below);
    return CollisionFlags::Below;
}

MARVOLT_COMPONENT(CharacterController)

}  // namespace engine
