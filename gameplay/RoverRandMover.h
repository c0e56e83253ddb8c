#pragma once
// A rover that patrols its way points in child order and starts again at the first after the
// last. It stops to wave at the player when it has a hint (standing at the hint's wave point and
// turning to follow the player), or to point at a mission's area; when the hint's mission is
// completed it patrols again towards the way point it was heading for.
//
// The walking itself is the path-finding agent beside it (go to, stop, resume); the animator's
// bools "isMoving", "Wave" and "Point" tell the model which pose to show.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "gameplay/RoverMover.h"

namespace Gameplay {

class RoverRandMover : public RoverMover {
public:
    // Its children are the patrol points, in child order.
    engine::Ref<engine::GameObject> wayPoints;
    // Distance at which a patrol point counts as reached.
    float mimWayPointDistance = 0.5f;
    MARVOLT_FIELDS(RoverRandMover, wayPoints, mimWayPointDistance)

    // How fast the rover turns towards what it waves or points at, per fixed step.
    static constexpr float kTurnFactor = 3;

    bool isWaving = false;
    bool isPointing = false;
    // The patrol points (objects, for their transforms), filled at the first frame.
    std::vector<engine::Ref<engine::GameObject>> wayPointList;
    engine::Ref<engine::GameObject> targetwayPoint;
    int targetWayPointIndex = 0;
    engine::Ref<engine::Animator> animator;
    // The current player's root, and what the rover points at.
    engine::Ref<engine::GameObject> playerTransform;
    engine::Ref<engine::GameObject> pointingTransform;

    void Awake() override;
    void Start() override;

    void Move() override;
    void SetWaving(bool wave, engine::Vector3 position) override;
    void PointAt(engine::Transform* point) override;
    void QuestCompleted() override;

    engine::NavAgent* agent() const { return navMeshAgent_.Get(); }

private:
    void Patrol();
    // Turns smoothly to look at the target along the ground.
    void TurnTowards(const engine::GameObject* target);
    void ShowPose(bool moving, bool wave, bool point);

    engine::Ref<engine::NavAgent> navMeshAgent_;
};

}  // namespace Gameplay
