#pragma once
// A capsule collider (upright by default) that code walks with Move: the object is moved by the
// motion and then pushed out of every solid (non-trigger) collider it ends up in, so it slides
// along walls and stands on floors and on the hills of a TerrainCollider. It passes through
// trigger volumes, which report it as for any collider. There are no steps or slope limits:
// what it touches from below counts as ground.
// A long move is taken in short strides, so it stops at a wall it would otherwise jump over.
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

class CharacterController : public CapsuleCollider {
public:
    CollisionFlags Move(Vector3 motion);
    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The displacement of the last Move per second of that frame.
    Vector3 velocity() const { return velocity_; }

private:
    // Lifts the feet out of a terrain they sink into (TerrainCollider.h); Below when on one.
    CollisionFlags StandOnTerrain();

    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace engine
