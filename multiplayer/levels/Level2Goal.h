#pragma once
// The goal of online level 2: when the box (tagged "Goal") enters it, the level is reached and
// the box stops following the robots.
#include "engine/runtime/Behaviour.h"

namespace Gameplay {

class Level2Goal : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Gameplay
