#pragma once
// A small smoothing follow camera with a shake, for scenes that do without the avatar's
// virtual cameras: every physics step it moves towards its follow point (plus the shake's
// offset) by smoother × the step and turns towards the point's rotation by rotSmoother × the
// step. Shake() jolts it for half a second, fading out.
#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class CameraScript : public engine::Behaviour {
public:
    static inline engine::Ref<CameraScript> instance;
    static constexpr float kShakeSeconds = 0.5f;

    engine::Ref<engine::GameObject> followPoint;
    float smoother = 10;
    float rotSmoother = 5;
    float shakeMagnitude = 0.3f;

    MARVOLT_FIELDS(CameraScript, followPoint, smoother, rotSmoother, shakeMagnitude)

    // The point it goes back to (the follow point it started with).
    engine::Ref<engine::GameObject> playerPoint;
    engine::Vector3 offset;

    void Awake() override;
    void FixedUpdate() override;

    void SetNewFollowPoint(engine::GameObject* target) { followPoint = target; }
    void ResetFollowPoint() { followPoint = playerPoint; }
    void Shake();

private:
    engine::Routine ShakeRoutine();
};

}  // namespace Gameplay
