#include "engine/physics/CharacterController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform& t = transform();
    const Vector3 start = t.position();
    t.SetPosition(start + motion);
    collisionFlags_ = CollisionFlags::None;
    if (IsLive() && !isTrigger) collisionFlags_ = PhysicsWorld::Of(gameObject().world()).PushOutOfSolids(*this);
    const float dt = gameObject().world().deltaTime();
    velocity_ = dt > 0 ? (t.position() - start) / dt : Vector3::zero;
    return collisionFlags_;
}

}  // namespace engine
