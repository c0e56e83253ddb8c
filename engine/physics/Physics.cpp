/*
 * Offers the physics queries as static calls on the current world. Each query finds the
 * PhysicsWorld through Current() and, when there is none, gives an empty list, false or a default
 * gravity. The overlap calls differ only in the WorldShape they build.
 */
#include "engine/physics/Physics.h"

#include "engine/runtime/World.h"

namespace engine {
namespace {
// Queries do not create a physics world: a world without colliders has nothing to find.
const PhysicsWorld* Current() { return World::HasCurrent() ? PhysicsWorld::Find(World::Current()) : nullptr; }
}  // namespace

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    const PhysicsWorld* physics = Current();
    return physics ? physics->Overlap(WorldShape::Sphere(center, radius), layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                                               QueryTriggerInteraction triggers) {
    const PhysicsWorld* physics = Current();
    // The points are the centres of the caps, not the tips: y 0.5 and 1.5 with radius 0.5 cover y
    // from 0 to 2.
    return physics ? physics->Overlap(WorldShape::Capsule(point0, point1, radius), layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    const PhysicsWorld* physics = Current();
    // WorldShape::Box takes the orientation before the half extents, the reverse of this
    // function's parameters.
    return physics ? physics->Overlap(WorldShape::Box(center, orientation, halfExtents), layerMask, triggers)
                   : std::vector<Collider*>{};
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    const PhysicsWorld* physics = Current();
    if (!physics) return false;
    auto found = physics->Raycast(origin, direction, maxDistance, layerMask, triggers);
    // On a miss the caller's hit keeps its old contents, so it means something only when the
    // result is true.
    if (found) hit = *found;
    return found.has_value();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // The full overload needs somewhere to put its hit; callers of this one want just the yes or
    // no.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    const PhysicsWorld* physics = Current();
    return physics ? physics->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

Vector3 Physics::gravity() {
    const PhysicsWorld* physics = Current();
    // Gives callers a usable downward pull even before any physics world exists.
    return physics ? physics->gravity : Vector3{0, -9.81f, 0};
}

// Unlike the queries, this does not ask HasCurrent first, so a world must be current when it is
// called. It uses Of because the value needs a PhysicsWorld to be stored in.
void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Of(World::Current()).gravity = gravity; }

}  // namespace engine
