/*
 * Moves a rover between patrolling, waving and pointing. Start gathers the patrol points, the
 * animator and the player; after that, Move picks one behaviour from the two flags, which
 * SetWaving, PointAt and QuestCompleted change. Those three leave the patrol index alone, so an
 * interrupted patrol goes on towards the same point.
 */
#include "gameplay/RoverRandMover.h"

#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"
#include "gameplay/PlayerManager.h"

MARVOLT_COMPONENT(Gameplay::RoverRandMover)

namespace Gameplay {

void RoverRandMover::Awake() { navMeshAgent_ = GetComponent<engine::NavAgent>(); }

void RoverRandMover::Start() {
    wayPointList.clear();
    if (wayPoints)
        for (engine::Transform* point : wayPoints->transform().children()) wayPointList.emplace_back(&point->gameObject());
    targetWayPointIndex = 0;
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    if (PlayerManager* player = game ? game->GetCurrentPlayer() : nullptr)
        playerTransform = &player->transform().root()->gameObject();
}

void RoverRandMover::Move() {
    // Pointing wins when both flags are set, since PointAt leaves isWaving as it is.
    if (isPointing) {
        TurnTowards(pointingTransform.Get());
        ShowPose(false, false, true);
    } else if (isWaving) {
        TurnTowards(playerTransform.Get());
        ShowPose(false, true, false);
    } else {
        Patrol();
    }
}

void RoverRandMover::Patrol() {
    if (wayPointList.empty()) return;
    // The index stands one past the end after the last point is reached: with three points it goes
    // from 2 to 3, and this step brings it back to 0.
    if (targetWayPointIndex >= int(wayPointList.size())) targetWayPointIndex = 0;
    targetwayPoint = wayPointList[targetWayPointIndex];
    if (!targetwayPoint) return;  // a patrol point that was removed from the level
    const engine::Vector3 target = targetwayPoint->transform().position();
    // The agent keeps this step's destination; the next step heads for the following point.
    if (engine::Vector3::Distance(transform().position(), target) < mimWayPointDistance) ++targetWayPointIndex;
    if (navMeshAgent_) navMeshAgent_->SetDestination(target);
    ShowPose(true, false, false);
}

void RoverRandMover::TurnTowards(const engine::GameObject* target) {
    if (!target) return;
    engine::Vector3 look = target->transform().position() - transform().position();
    // Without the height difference the rover turns about the vertical only and does not tilt. A
    // target straight above or below then leaves no direction to look in.
    look.y = 0;
    if (look.SqrMagnitude() < 1e-8f) return;
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(look);
    // Covers a share of the angle that is left, so the turn slows as it nears its end: a fixed
    // step of 0.02 s gives 0.02 * 3 = 0.06 of it.
    transform().SetRotation(
        engine::Quaternion::Slerp(transform().rotation(), wanted, engine::Time::fixedDeltaTime() * kTurnFactor));
}

void RoverRandMover::ShowPose(bool moving, bool wave, bool point) {
    if (!animator) return;
    animator->SetBool("isMoving", moving);
    animator->SetBool("Wave", wave);
    animator->SetBool("Point", point);
}

void RoverRandMover::SetWaving(bool wave, engine::Vector3 position) {
    isWaving = wave;
    if (navMeshAgent_) navMeshAgent_->isStopped = wave;
    if (wave) transform().SetPosition(position);
}

void RoverRandMover::PointAt(engine::Transform* point) {
    pointingTransform = point ? &point->gameObject() : nullptr;
    isPointing = true;
}

void RoverRandMover::QuestCompleted() {
    isWaving = isPointing = false;
    if (navMeshAgent_) navMeshAgent_->isStopped = false;
    ShowPose(false, false, false);
}

}  // namespace Gameplay
