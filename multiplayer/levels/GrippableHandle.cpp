/*
 * Passes robot contact on to Level2Interactive and carries out the grip that it orders. Touching a
 * free handle leads to SetGrip there, which may offer the button; the press comes back as
 * SetGripped, which marks the handle, turns the robot and starts its walk, handing onDone to the
 * movement routine.
 */
#include "multiplayer/levels/GrippableHandle.h"

#include "core/GameObjExt.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "multiplayer/levels/Level2Interactive.h"

MARVOLT_COMPONENT(Gameplay::GrippableHandle)

namespace Gameplay {

namespace {
Level2Interactive* TheLevel() { return engine::World::Current().FindObjectOfType<Level2Interactive>(); }
}  // namespace

void GrippableHandle::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    engine::Debug::Logf("{} touched by {} (gripped {})", gameObject().name, other.gameObject().name, currentlyGripped);
    if (currentlyGripped) return;
    engine::Debug::Logf("{} can be gripped", gameObject().name);
    if (Level2Interactive* level = TheLevel()) level->SetGrip(*this, other);
}

void GrippableHandle::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (Level2Interactive* level = TheLevel()) level->EnableBubble(false);
}

void GrippableHandle::SetGripped(bool gripped, PlayerManager& player, std::function<void()> onDone) {
    // The flag is set before the walk begins, so during that half second the handle already
    // refuses another grip and counts as gripped for the box lock. Releasing only clears the flag:
    // the radius stays and onDone is dropped.
    currentlyGripped = gripped;
    if (!gripped) return;
    PlayerMover* mover = player.PlayerMover();
    if (engine::Transform* body = mover ? mover->body() : nullptr)
        body->SetRotation(engine::Quaternion::Euler(0, isRight ? 90.0f : -90.0f, 0));
    radius = kGrippedRadius;
    const engine::Vector3 from = player.transform().position();
    // Without a standing place the target is the robot's own position, so the routine still starts
    // and still receives onDone. The robot's height is kept in both cases.
    const engine::Vector3 place = playerPos ? playerPos->transform().position() : from;
    // The handle's routine moves the robot, so it ends with the handle, not with the robot.
    StartRoutine(Helpers::GameObjExt::MoveOverSeconds(player.gameObject(), engine::Vector3(place.x, from.y, place.z), 0.5f,
                                                      std::move(onDone)));
}

}  // namespace Gameplay
