/*
 * Ties a Rigidbody's membership in its world's physics to its being active, and ends it on
 * detachment or destruction.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/GameObject.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (physics_) physics_->Leave(*this);
}

Vector3 Rigidbody::position() const { return transform().position(); }

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::OnActiveChanged(bool active) {
    if (active && !physics_)
        PhysicsWorld::Of(gameObject().world()).Join(*this);
    else if (!active && physics_)
        physics_->Leave(*this);
}

void Rigidbody::OnDetached() {
    // Leave clears physics_, so the destructor's own test then finds nothing left to do.
    if (physics_) physics_->Leave(*this);
}

MARVOLT_COMPONENT(Rigidbody)

}  // namespace engine
