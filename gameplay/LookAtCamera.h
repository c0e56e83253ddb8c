#pragma once
// A world marker (a bubble, a name plate) that keeps facing the camera the local player sees
// through, every physics step.
#include "engine/camera/CameraBrain.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class PlayerManager;

class LookAtCamera : public engine::Behaviour {
public:
    MARVOLT_FIELDS(LookAtCamera)

    engine::Ref<engine::CameraBrain> brain;
    engine::Ref<PlayerManager> playerManager;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Gameplay
