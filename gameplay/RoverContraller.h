#pragma once
// The rover character's controller: what the robot character (Interactive_Robot) below it calls
// to make the rover wave at the player, point at a mission's area and go back to its rounds.
// It relays these to the rover's mover found beside it at creation, and moves the rover every
// physics step while it is active.
#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "gameplay/RoverGuide.h"

namespace Gameplay {

class RoverMover;

class RoverContraller : public engine::Behaviour, public RoverGuide {
public:
    // The rover moves; an inactive rover stands still whatever its mover would do.
    bool isActive = true;
    MARVOLT_FIELDS(RoverContraller, isActive)

    engine::Ref<RoverMover> mover;
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void FixedUpdate() override;

    // Stands the rover at `position`, waving at the player.
    void Wave(engine::Vector3 position) override;
    void PointAtTarget(engine::Transform* target) override;
    // The hinted mission is done: the rover stops waving and pointing.
    void QuestCompleted() override;
};

}  // namespace Gameplay
