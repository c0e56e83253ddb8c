#pragma once
// Added to a robot that grips the level 2 box: while the box is carried, the joystick walks
// the robot sideways only (along its body's right), at half its speed, and the robot stays
// upright.
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class GrippableHandle;
class PlayerMover;

class TwoPlayerPhysicsPlayer : public engine::Behaviour {
public:
    void Attach(GrippableHandle& grip);
    void UpdateMoving(const engine::Vector3& moveVector);
    void LateUpdate() override;

private:
    void KeepUpright();
    engine::Ref<PlayerMover> mover_;
    engine::Ref<GrippableHandle> grip_;
};

}  // namespace Gameplay
