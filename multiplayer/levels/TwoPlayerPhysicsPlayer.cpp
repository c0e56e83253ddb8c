/*
 * Moves a gripping robot sideways from the joystick and keeps its body upright. Attach must run
 * first: it finds the PlayerMover that UpdateMoving and KeepUpright both work through, and without
 * it they do nothing. Position is changed on this object's transform, rotation on the mover's
 * body.
 */
#include "multiplayer/levels/TwoPlayerPhysicsPlayer.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/PlayerMover.h"
#include "multiplayer/levels/GrippableHandle.h"

MARVOLT_COMPONENT(Gameplay::TwoPlayerPhysicsPlayer)

namespace Gameplay {

void TwoPlayerPhysicsPlayer::Attach(GrippableHandle& grip) {
    grip_ = &grip;
    mover_ = GetComponent<PlayerMover>();
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->constraints = engine::RigidbodyConstraints::FreezeRotation;
}

void TwoPlayerPhysicsPlayer::UpdateMoving(const engine::Vector3& moveVector) {
    PlayerMover* mover = mover_.Get();
    engine::Transform* body = mover ? mover->body() : nullptr;
    if (!body) return;
    // Only moveVector.x counts. At full deflection, speed 4 and a step of 0.02, the robot moves
    // 0.02 * 1 * 4 * 0.5 = 0.04 units.
    const engine::Vector3 step = body->right() * (engine::Time::fixedDeltaTime() * moveVector.x * mover->speed * 0.5f);
    transform().SetPosition(transform().position() + step);
    KeepUpright();
}

// Repeated after the updates, so a tilt given to the body during them is removed even when the
// joystick is idle.
void TwoPlayerPhysicsPlayer::LateUpdate() { KeepUpright(); }

void TwoPlayerPhysicsPlayer::KeepUpright() {
    PlayerMover* mover = mover_.Get();
    if (engine::Transform* body = mover ? mover->body() : nullptr)
        body->SetRotation(engine::Quaternion::Euler(0, body->rotation().eulerAngles().y, 0));
}

}  // namespace Gameplay
