#pragma once
// One of the two handles of the level 2 box. A robot that comes near offers to grip it; a
// grip turns the robot to face across the box (90 degrees for a right handle, -90 for a left
// one), walks it in half a second to the handle's standing place, and then tells the caller.
#include <functional>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class PlayerManager;

class GrippableHandle : public engine::Behaviour {
public:
    static constexpr float kFreeRadius = 1;
    static constexpr float kGrippedRadius = 0.1f;
    static constexpr float kAllGrippedRadius = 0.4f;

    float radius = kFreeRadius;
    bool isRight = false;
    engine::Ref<engine::GameObject> playerPos;
    MARVOLT_FIELDS(GrippableHandle, radius, isRight, playerPos)

    bool currentlyGripped = false;

    void SetGripped(bool gripped, PlayerManager& player, std::function<void()> onDone);
    bool IsGripped() const { return currentlyGripped; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Gameplay
