#pragma once
// Base of every world object the robot works with (collectables, samples, characters, stations,
// the drone pad). Stations register themselves in the game manager's station registry under
// their StationType. The mission behaviour of the base class comes with the interactive objects.
#include "engine/runtime/Behaviour.h"

namespace Gameplay {

class Interactive : public engine::Behaviour {
public:
    ~Interactive() override = default;
};

}  // namespace Gameplay
