/*
 * Passes the guide's requests on to the RoverMover found in Awake() and steps it in FixedUpdate().
 * Without a mover every request is ignored.
 */
#include "gameplay/RoverContraller.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/RoverMover.h"

MARVOLT_COMPONENT(Gameplay::RoverContraller)

namespace Gameplay {

void RoverContraller::Awake() {
    mover = GetComponent<RoverMover>();
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!mover) engine::Debug::LogWarning("The rover '" + gameObject().name + "' has no mover; it stands still");
}

void RoverContraller::FixedUpdate() {
    // isActive holds back only the movement step; waving, pointing and completion still reach an
    // inactive rover's mover.
    if (isActive && mover) mover->Move();
}

void RoverContraller::Wave(engine::Vector3 position) {
    if (mover) mover->SetWaving(true, position);
}

void RoverContraller::PointAtTarget(engine::Transform* target) {
    if (mover) mover->PointAt(target);
}

void RoverContraller::QuestCompleted() {
    if (mover) mover->QuestCompleted();
}

}  // namespace Gameplay
