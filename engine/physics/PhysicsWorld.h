#pragma once
// The physics of one world, driven in each fixed step (World.h, step 4) after FixedUpdate:
//   1. rigid bodies move (MovePosition/MoveRotation, gravity, velocity, constraints) and are
//      pushed out of solid colliders;
//   2. trigger contacts are found: every pair of live colliders of different objects where at
//      least one is a trigger (colliders moving with the same Rigidbody never touch). For each
//      pair the behaviours of both objects hear, with the other collider:
//        OnTriggerExit  for pairs that no longer overlap, or where either collider has been
//                       disabled or its object deactivated since the last step;
//        OnTriggerEnter for pairs that overlap for the first time;
//        OnTriggerStay  for pairs that overlapped at the last step and still do.
//      Exits go first, then enters, then stays; within each, pairs in the order found.
// Every behaviour of the object hears a contact, enabled or not (a disabled component may want
// to wake on contact); behaviours already asked to be destroyed do not.
//
// A collider that goes away ends its contacts at once: when its object is destroyed the other
// side hears OnTriggerExit (the dying side does not); when only the collider component is
// destroyed both sides hear it.
//
// The world owns its PhysicsWorld: the first collider or body of a world creates it (Of), and
// it lives as long as the world. Queries (Physics.h) list colliders in the order they joined.
//
// The broad phase sorts the colliders' bounds along x and sweeps; each step rebuilds it, which
// suits the few hundred colliders of a scene.
#include <optional>
#include <vector>

#include "engine/physics/CollisionFlags.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/WorldModule.h"

namespace engine {

class Behaviour;
class Collider;
class Rigidbody;
class World;

class PhysicsWorld : public WorldModule {
public:
    static constexpr int kAllLayers = -1;
    enum class LeaveReason {
        Deactivated,  // disabled or inactive: its contacts end at the next step
        Removed,      // the component is being removed: its contacts end now
        Gone,         // already being freed: its contacts are dropped without callbacks
    };

    // This world's physics, created on first use.
    static PhysicsWorld& Of(World& world);
    // This world's physics if it has any yet.
    static PhysicsWorld* Find(const World& world);
    ~PhysicsWorld() override;

    Vector3 gravity{0, -9.81f, 0};

    void PhysicsStep(World& world, float fixedDeltaTime) override;
    void ObjectDestroyed(World& world, GameObject& object) override;

    // --- queries ----------------------------------------------------------------------------
    std::vector<Collider*> Overlap(const WorldShape& shape, int layerMask = kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask = kAllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask = kAllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;

    // Pushes a collider's object out of every solid collider it overlaps (CharacterController::Move).
    CollisionFlags PushOutOfSolids(Collider& collider);

    const std::vector<Collider*>& colliders() const { return colliders_; }
    int ContactCount() const { return int(contacts_.size()); }
    bool InContact(const Collider& a, const Collider& b) const;

    // --- membership (called by the components) -------------------------------------------
    void Join(Collider& collider);
    void Leave(Collider& collider, LeaveReason reason);
    void Join(Rigidbody& body);
    void Leave(Rigidbody& body);

private:
    struct Contact {
        uint64_t idA, idB;  // idA < idB
        Ref<Collider> a, b;
        bool seen = false;
    };
    struct Entry {
        Collider* collider;
        WorldShape shape;
        Bounds bounds;
        // Looked up only for the few pairs that need it: the walk up the hierarchy is dear.
        Rigidbody* Body();
        Rigidbody* body = nullptr;
        bool bodyKnown = false;
    };
    using Notice = void (Behaviour::*)(Collider&);

    explicit PhysicsWorld(World& world);
    void MoveBodies(float dt);
    void MoveBody(Rigidbody& body, float dt);
    CollisionFlags PushOut(const std::vector<Collider*>& own, Rigidbody* body);
    void CollectLiveEntries();
    void UpdateContacts();
    void EndContactsOf(const Collider& collider, bool notifyBoth);
    static void Notify(Collider& self, Collider& other, Notice notice);
    static bool Accepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers);

    World* world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Contact> contacts_;
    // Scratch of each step, kept so that a steady scene steps without allocating.
    std::vector<Entry> entries_;
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, size_t>> index_;
    std::vector<Contact> exits_, enters_, stays_;
};

}  // namespace engine
