/*
 * Moves the rigid bodies of one world, remembers which trigger pairs overlap from step to step,
 * and answers overlap and ray queries over the same collider list. A step moves and pushes out the
 * bodies first and sweeps for contacts afterwards, so trigger callbacks see the new positions.
 * Join and Leave keep the raw pointers in the lists paired with the physics_ pointer inside each
 * component. Contacts persist between steps, keyed by instance ids, while the entries, the index
 * and the notice lists are rebuilt by each UpdateContacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeTests.h"
#include "engine/runtime/ComponentCast.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

// An overlap this shallow still sets a collision flag but moves nothing, so a collider resting on
// a surface keeps reporting it without being nudged.
constexpr float kRestingDepth = 1e-5f;
constexpr int kPushPasses = 4;

// Neither pointer of a pair owns anything. The entry is removed by the destructor of the
// PhysicsWorld it names.
std::vector<std::pair<const World*, PhysicsWorld*>>& Registry() {
    static std::vector<std::pair<const World*, PhysicsWorld*>> registry;
    return registry;
}

// The three flags are parameters so that positions and rotations share the code. With X and Y
// frozen, (1, 2, 3) becomes (0, 0, 3).
Vector3 WithoutFrozen(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints fx, RigidbodyConstraints fy, RigidbodyConstraints fz) {
    if (HasAll(c, fx)) v.x = 0;
    if (HasAll(c, fy)) v.y = 0;
    if (HasAll(c, fz)) v.z = 0;
    return v;
}

Vector3 FreePosition(Vector3 v, RigidbodyConstraints c) {
    using R = RigidbodyConstraints;
    return WithoutFrozen(v, c, R::FreezePositionX, R::FreezePositionY, R::FreezePositionZ);
}

Vector3 FreeRotation(Vector3 v, RigidbodyConstraints c) {
    using R = RigidbodyConstraints;
    return WithoutFrozen(v, c, R::FreezeRotationX, R::FreezeRotationY, R::FreezeRotationZ);
}

// The normal points from the solid towards the collider being pushed, so an upward one means the
// solid is below. The limit 0.7 is the cosine of about 45.6 degrees: a normal with y 0.8 counts as
// ground, one with y 0.5 as a side.
CollisionFlags FlagOf(Vector3 normal) {
    if (normal.y > 0.7f) return CollisionFlags::Below;
    if (normal.y < -0.7f) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(&world) {}

// Clearing physics_ matters for components that outlive this object, since their own leaving code
// tests it before calling back. The registry entry must go too, or a later world at the same
// address would find a freed object.
PhysicsWorld::~PhysicsWorld() {
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(), [&](auto& e) { return e.second == this; }), registry.end());
    for (Collider* c : colliders_) c->physics_ = nullptr;
    for (Rigidbody* b : bodies_) b->physics_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    for (auto& [w, physics] : Registry())
        if (w == &world) return physics;
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* existing = Find(world)) return *existing;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<PhysicsWorld> owned(new PhysicsWorld(world));
    Registry().push_back({&world, owned.get()});
    world.AddModule(owned.get());
    // The world's poll list is storage the world owns and frees with itself: holding the
    // physics there ties its life to the world's. The pump itself has nothing to do.
    world.OnPoll([owned] {});
    return *owned;
}

// --- membership ------------------------------------------------------------------------------

void PhysicsWorld::Join(Collider& collider) {
    // A collider that already belongs to a physics world stays there, which keeps duplicates out
    // of the list and preserves the join order that queries report.
    if (collider.physics_) return;
    collider.physics_ = this;
    colliders_.push_back(&collider);
}

// The collider leaves the list before any exit callback runs, so a query made from such a callback
// no longer finds it. For Deactivated nothing more happens here: the contacts stay until the next
// UpdateContacts fails to see them and sends the exits.
void PhysicsWorld::Leave(Collider& collider, LeaveReason reason) {
    if (collider.physics_ != this) return;
    collider.physics_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    if (reason == LeaveReason::Removed) EndContactsOf(collider, true);
    if (reason == LeaveReason::Gone) {
        const uint64_t id = collider.InstanceId();
        contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.idA == id || c.idB == id; }),
                        contacts_.end());
    }
}

void PhysicsWorld::Join(Rigidbody& body) {
    if (body.physics_) return;
    body.physics_ = this;
    bodies_.push_back(&body);
}

void PhysicsWorld::Leave(Rigidbody& body) {
    if (body.physics_ != this) return;
    body.physics_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

// --- the step --------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(World&, float fixedDeltaTime) {
    MoveBodies(fixedDeltaTime);
    UpdateContacts();
}

void PhysicsWorld::MoveBodies(float dt) {
    // Iterating over a copy keeps the loop valid if the member list changes meanwhile, and the
    // physics_ test passes over bodies that have left.
    auto bodies = bodies_;
    for (Rigidbody* body : bodies)
        if (body->physics_ == this) MoveBody(*body, dt);
}

// Requested poses are applied first, then velocity is updated, and the new velocity moves the
// body. From rest with gravity -9.81, no drag and dt 0.02, velocity becomes -0.1962 and the body
// already drops 0.0039 in that same step.
void PhysicsWorld::MoveBody(Rigidbody& body, float dt) {
    Transform& t = body.transform();
    if (body.pendingPosition_) t.SetPosition(*body.pendingPosition_);
    if (body.pendingRotation_) t.SetRotation(*body.pendingRotation_);
    body.pendingPosition_.reset();
    body.pendingRotation_.reset();
    // Taken and cleared before the kinematic return, so forces added to a kinematic body are
    // dropped instead of piling up until it is released.
    const Vector3 force = body.force_;
    body.force_ = Vector3::zero;
    if (body.isKinematic) return;

    Vector3 v = body.velocity;
    if (body.useGravity) v += gravity * dt;
    // A mass of zero or less ignores forces, which also avoids the division by zero.
    if (body.mass > 0) v += force / body.mass * dt;
    // The floor at 0 stops strong drag from reversing the motion: drag 60 with dt 0.02 would give
    // a factor of -0.2. The result is stored with frozen axes zeroed, so gravity does not build up
    // along an axis that cannot move.
    v = FreePosition(v * std::max(0.0f, 1 - body.drag * dt), body.constraints);
    body.velocity = v;
    t.SetPosition(t.position() + v * dt);

    Vector3 w = FreeRotation(body.angularVelocity * std::max(0.0f, 1 - body.angularDrag * dt), body.constraints);
    body.angularVelocity = w;
    const float degreesPerSecond = w.Magnitude();
    // The vector's length is the speed and its direction the axis: (0, 90, 0) with dt 0.02 turns
    // 1.8 degrees about y. The threshold avoids dividing by zero, and multiplying on the left
    // turns about world axes.
    if (degreesPerSecond > 1e-4f) t.SetRotation(Quaternion::AngleAxis(degreesPerSecond * dt, w / degreesPerSecond) * t.rotation());

    std::vector<Collider*> own;
    for (Collider* c : colliders_)
        if (c->IsLive() && !c->isTrigger && c->attachedRigidbody() == &body) own.push_back(c);
    PushOut(own, &body);
}

// Without a body there is no velocity to correct, no constraint to respect and no sharing, so the
// collider's object takes the full correction.
CollisionFlags PhysicsWorld::PushOutOfSolids(Collider& collider) { return PushOut({&collider}, nullptr); }

// Moves the body (or, without one, the collider's own object) out of every solid it overlaps,
// a few passes so that a corner between two solids settles.
CollisionFlags PhysicsWorld::PushOut(const std::vector<Collider*>& own, Rigidbody* body) {
    CollisionFlags flags = CollisionFlags::None;
    for (int pass = 0; pass < kPushPasses; ++pass) {
        bool moved = false;
        for (Collider* mine : own) {
            // With a body, its own transform is moved, not the collider's, so that all its
            // colliders keep their places relative to each other.
            Transform& mover = body ? body->transform() : mine->transform();
            WorldShape shape = mine->Shape();
            Bounds bounds = shape.bounds();
            for (Collider* other : colliders_) {
                if (other == mine || other->isTrigger || !other->IsLive()) continue;
                if (&other->gameObject() == &mine->gameObject()) continue;
                // The cheap tests first: most solids are far away, and the body's walk up the
                // hierarchy costs more than the boxes' test.
                const WorldShape otherShape = other->Shape();
                if (!bounds.Intersects(otherShape.bounds())) continue;
                Rigidbody* otherBody = other->attachedRigidbody();
                if (body && otherBody == body) continue;
                auto push = ShapeTests::Penetrate(shape, otherShape);
                if (!push) continue;
                // Recorded before the resting test and before constraints, so the flags report
                // touching solids even when nothing is moved.
                flags = flags | FlagOf(push->normal);
                if (push->depth <= kRestingDepth) continue;
                // Two free bodies share the correction; each resolves its half in its own turn.
                const bool shared = body && otherBody && !otherBody->isKinematic && otherBody->IsJoined();
                Vector3 delta = push->normal * (push->depth * (shared ? 0.5f : 1.0f));
                if (body) {
                    delta = FreePosition(delta, body->constraints);
                    const float into = Vector3::Dot(body->velocity, push->normal);
                    // Only the part of the velocity that points into the solid is removed, so
                    // sliding continues. With velocity (3, -2, 0) and normal (0, 1, 0), into is -2
                    // and the velocity becomes (3, 0, 0). A body already moving away is left
                    // alone.
                    if (into < 0) body->velocity -= push->normal * into;
                }
                // Constraints may have cancelled the whole push. Skipping here leaves moved false,
                // so such a body does not use up passes.
                if (delta.SqrMagnitude() == 0) continue;
                mover.SetPosition(mover.position() + delta);
                // The solids later in the list must be tested against the new place, so shape and
                // bounds are refreshed after each push.
                shape = mine->Shape();
                bounds = shape.bounds();
                moved = true;
            }
        }
        if (!moved) break;
    }
    return flags;
}

// A separate flag is needed because null is a valid answer: a collider without a body is then
// looked up only once too.
Rigidbody* PhysicsWorld::Entry::Body() {
    if (!bodyKnown) body = collider->attachedRigidbody(), bodyKnown = true;
    return body;
}

void PhysicsWorld::CollectLiveEntries() {
    entries_.clear();
    for (Collider* c : colliders_)
        if (c->IsLive()) {
            WorldShape shape = c->Shape();
            entries_.push_back({c, shape, shape.bounds()});
        }
    // The order by min.x is what lets the sweep stop early. Being stable, the sort keeps colliders
    // with equal min.x in join order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.bounds.min.x < b.bounds.min.x; });
}

// Marks the old contacts unseen, sweeps to mark those that still overlap and append new ones, then
// sorts them into exits, enters and stays. Callbacks run only after all three lists are complete.
void PhysicsWorld::UpdateContacts() {
    CollectLiveEntries();
    index_.clear();
    for (size_t i = 0; i < contacts_.size(); ++i) {
        contacts_[i].seen = false;
        index_.push_back({{contacts_[i].idA, contacts_[i].idB}, i});
    }
    std::sort(index_.begin(), index_.end());
    auto known = [&](uint64_t a, uint64_t b) -> Contact* {
        const std::pair<uint64_t, uint64_t> key{a, b};
        // Index 0 is the smallest possible second part, so the search lands on the key's entry
        // whatever index it holds.
        auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(key, size_t(0)));
        return it != index_.end() && it->first == key ? &contacts_[it->second] : nullptr;
    };
    // Contacts from this position on are appended by the sweep below, which is how enters are
    // later told from stays.
    const size_t previousCount = contacts_.size();
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& a = entries_[i];
        // Later entries start at least as far right, so the first one past a's right edge ends the
        // search. If a spans 0 to 2 and the next entries start at 1, 2 and 3, the first two are
        // examined and the loop stops at 3.
        for (size_t j = i + 1; j < entries_.size() && entries_[j].bounds.min.x <= a.bounds.max.x; ++j) {
            Entry& b = entries_[j];
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
            // The null test matters: two colliders without bodies would otherwise compare equal
            // and be skipped.
            if (Rigidbody* body = a.Body(); body && body == b.Body()) continue;
            if (!a.bounds.Intersects(b.bounds) || !ShapeTests::Overlap(a.shape, b.shape)) continue;
            // Putting the lower id first gives a pair one key however the sweep meets it: ids 9
            // and 4 are stored as (4, 9).
            Collider* first = a.collider->InstanceId() < b.collider->InstanceId() ? a.collider : b.collider;
            Collider* second = first == a.collider ? b.collider : a.collider;
            if (Contact* existing = known(first->InstanceId(), second->InstanceId())) {
                existing->seen = true;
                continue;
            }
            // New pairs need no index: the sweep meets each pair of colliders once.
            contacts_.push_back({first->InstanceId(), second->InstanceId(), Ref<Collider>(first), Ref<Collider>(second), true});
        }
    }

    // These hold copies because a callback may remove a collider and so erase from contacts_ while
    // the loops below run.
    exits_.clear();
    enters_.clear();
    stays_.clear();
    for (size_t i = 0; i < contacts_.size(); ++i) {
        if (!contacts_[i].seen)
            exits_.push_back(contacts_[i]);
        else
            (i < previousCount ? stays_ : enters_).push_back(contacts_[i]);
    }
    // Ended pairs are dropped before the callbacks, so InContact already answers false for them
    // inside OnTriggerExit.
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return !c.seen; }), contacts_.end());

    for (Contact& c : exits_) {
        Collider* a = c.a.Get();
        Collider* b = c.b.Get();
        // Only existence is required here, not being live, since a collider that was disabled is
        // one reason for an exit.
        if (!a || !b) continue;
        Notify(*a, *b, &Behaviour::OnTriggerExit);
        Notify(*b, *a, &Behaviour::OnTriggerExit);
    }
    for (Contact& c : enters_) {
        Collider* a = c.a.Get();
        Collider* b = c.b.Get();
        if (!a || !b || !a->IsLive() || !b->IsLive()) {
            // Gone before it was announced (an earlier callback of this step): it never began.
            contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                           [&](const Contact& k) { return k.idA == c.idA && k.idB == c.idB; }),
                            contacts_.end());
            // With the pair erased no exit will follow, and if both are live and overlapping at a
            // later step it enters afresh.
            continue;
        }
        Notify(*a, *b, &Behaviour::OnTriggerEnter);
        Notify(*b, *a, &Behaviour::OnTriggerEnter);
    }
    for (Contact& c : stays_) {
        Collider* a = c.a.Get();
        Collider* b = c.b.Get();
        if (!a || !b || !a->IsLive() || !b->IsLive()) continue;  // ends at the next step
        Notify(*a, *b, &Behaviour::OnTriggerStay);
        Notify(*b, *a, &Behaviour::OnTriggerStay);
    }
}

// By index over the components there were when the contact was told: a callback may add
// components (the list may grow and move); removals wait for the end of the frame.
void PhysicsWorld::Notify(Collider& self, Collider& other, Notice notice) {
    const auto& components = self.gameObject().components();
    const size_t count = components.size();
    // A callback may free the other collider. The reference is read again before each call, and
    // the remaining behaviours are skipped once it is empty.
    Ref<Collider> otherRef(&other);
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        auto* b = ComponentCast::To<Behaviour>(components[i].get());
        if (!b || b->IsPendingDestroy()) continue;
        Collider* o = otherRef.Get();
        if (!o) return;
        (b->*notice)(*o);
    }
}

// The contacts are copied out and erased before anyone is told, so a callback that leads back here
// finds nothing left and the same exit is not sent twice.
void PhysicsWorld::EndContactsOf(const Collider& collider, bool notifyBoth) {
    const uint64_t id = collider.InstanceId();
    std::vector<Contact> ending;
    for (const Contact& c : contacts_)
        if (c.idA == id || c.idB == id) ending.push_back(c);
    if (ending.empty()) return;
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.idA == id || c.idB == id; }),
                    contacts_.end());
    Collider& self = const_cast<Collider&>(collider);
    for (Contact& c : ending) {
        Collider* other = c.idA == id ? c.b.Get() : c.a.Get();
        if (!other) continue;
        if (notifyBoth) Notify(self, *other, &Behaviour::OnTriggerExit);
        Notify(*other, self, &Behaviour::OnTriggerExit);
    }
}

void PhysicsWorld::ObjectDestroyed(World&, GameObject& object) {
    if (contacts_.empty()) return;
    for (Collider* c : object.GetComponents<Collider>()) EndContactsOf(*c, false);
}

// Covers only pairs with a trigger, since solid pairs never enter the list. A pair whose collider
// was disabled still counts until the next step.
bool PhysicsWorld::InContact(const Collider& a, const Collider& b) const {
    const uint64_t lo = std::min(a.InstanceId(), b.InstanceId()), hi = std::max(a.InstanceId(), b.InstanceId());
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.idA == lo && c.idB == hi; });
}

// --- queries ---------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) {
    if (!c.IsLive()) return false;
    if (triggers == QueryTriggerInteraction::Ignore && c.isTrigger) return false;
    const int layer = c.gameObject().layer;
    // The range test comes first because shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined. Layer 3 tests the bit of value 8, and a mask of -1 has all 32 bits set.
    return layer >= 0 && layer < 32 && (uint32_t(layerMask) & (1u << layer)) != 0;
}

std::vector<Collider*> PhysicsWorld::Overlap(const WorldShape& shape, int layerMask, QueryTriggerInteraction triggers) const {
    std::vector<Collider*> found;
    const Bounds bounds = shape.bounds();
    for (Collider* c : colliders_) {
        if (!Accepts(*c, layerMask, triggers)) continue;
        const WorldShape other = c->Shape();
        if (bounds.Intersects(other.bounds()) && ShapeTests::Overlap(shape, other)) found.push_back(c);
    }
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> hits;
    const Vector3 dir = direction.Normalized();
    // A direction without length hits nothing, and the negated comparison also rejects a NaN
    // distance. Because the direction is normalized, distances are in world units: (0, 0, 5) with
    // maxDistance 10 reaches 10 units, not 50.
    if (dir == Vector3::zero || !(maxDistance >= 0)) return hits;
    for (Collider* c : colliders_) {
        if (!Accepts(*c, layerMask, triggers)) continue;
        if (auto hit = ShapeTests::Raycast(c->Shape(), origin, dir, maxDistance))
            hits.push_back({c, origin + dir * hit->distance, hit->normal, hit->distance});
    }
    // Hits at equal distance stay in join order, so Raycast, which takes the first, prefers the
    // collider that joined earlier.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) const {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
