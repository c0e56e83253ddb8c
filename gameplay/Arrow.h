#pragma once
// Reports what enters and leaves its trigger volume to two callbacks that its owner sets before
// any contact (the level-4 box and items watch for the drone this way).
#include <functional>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"

namespace Gameplay {

class Arrow : public engine::Behaviour {
public:
    MARVOLT_FIELDS(Arrow)

    std::function<void(engine::Collider&)> TriggerEnter;
    std::function<void(engine::Collider&)> TriggerExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Gameplay
