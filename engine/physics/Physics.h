#pragma once
// Physics queries on the current world, as game code calls them:
//
//   for (Collider* c : Physics::OverlapCapsule(p + Vector3::up, p - Vector3::up, 0.25f)) ...
//   RaycastHit hit;
//   if (Physics::Raycast(origin, Vector3::down, hit, 10)) ...
//
// Results come in the order the colliders joined the world (creation order for a scene file).
// Trigger volumes are included unless the query says QueryTriggerInteraction::Ignore. A layer
// mask has bit N set for objects of layer N; the default takes every layer. A world without any
// collider answers with nothing.
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr int AllLayers = PhysicsWorld::kAllLayers;
    static constexpr float Infinity = Mathf::Infinity;

    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The capsule of `radius` around the segment from point0 to point1.
    static std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity,
                                             int layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // The nearest hit within maxDistance. A ray starting inside a collider does not hit that collider.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace engine
