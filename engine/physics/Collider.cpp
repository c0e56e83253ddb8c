/*
 * Keeps a collider's membership in its PhysicsWorld in step with its object. A non-null physics_
 * means joined, which guards against joining or leaving twice; each way out passes its own
 * LeaveReason.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"

namespace engine {

Collider::~Collider() {
    if (physics_) physics_->Leave(*this, PhysicsWorld::LeaveReason::Gone);
}

// Clearing `enabled` does not leave the physics world, so the flag has to be tested here each
// time.
bool Collider::IsLive() const { return physics_ != nullptr && enabled && gameObject().activeInHierarchy(); }

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

const std::string& Collider::tag() const { return gameObject().tag; }

bool Collider::CompareTag(std::string_view t) const { return gameObject().CompareTag(t); }

const std::string& Collider::name() const { return gameObject().name; }

void Collider::OnActiveChanged(bool active) {
    if (active && !physics_)
        PhysicsWorld::Of(gameObject().world()).Join(*this);
    else if (!active && physics_)
        physics_->Leave(*this, PhysicsWorld::LeaveReason::Deactivated);
}

void Collider::OnDetached() {
    if (physics_) physics_->Leave(*this, PhysicsWorld::LeaveReason::Removed);
}

}  // namespace engine
