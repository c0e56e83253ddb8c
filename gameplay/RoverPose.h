#pragma once
// Shows a rover's hint on its model: its arm rests at its side while it drives, waves above its
// head while the animator's "Wave" is on, and reaches straight ahead while "Point" is on. The
// engine draws primitives rather than animation clips, so the pose is set here every frame
// from the animator's bools.
#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class RoverPose : public engine::Behaviour {
public:
    // The arm's shoulder: its local x rotation lifts the arm, its z rotation swings it.
    engine::Ref<engine::GameObject> arm;
    float restAngle = 160;
    float waveSwing = 30;  // degrees either side while waving
    float wavesPerSecond = 1.5f;
    MARVOLT_FIELDS(RoverPose, arm, restAngle, waveSwing, wavesPerSecond)

    // Arm straight up, and straight ahead.
    static constexpr float kRaisedAngle = 10;
    static constexpr float kPointAngle = 90;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> animator_;
    float waveTime_ = 0;
};

}  // namespace Gameplay
