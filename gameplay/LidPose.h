#pragma once
// Swings a lid open about its hinge while the animator beside it has "Open" on, and shut when
// it is off (the locked box once its puzzle is solved). The lid's own position is the hinge.
#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class LidPose : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lid;
    // The lid's x rotation when open; shut is 0.
    float openAngle = -110;
    float degreesPerSecond = 220;
    MARVOLT_FIELDS(LidPose, lid, openAngle, degreesPerSecond)

    void Awake() override { animator_ = GetComponent<engine::Animator>(); }
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> animator_;
    float angle_ = 0;
};

}  // namespace Gameplay
