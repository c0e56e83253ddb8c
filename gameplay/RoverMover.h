#pragma once
// How a rover moves: the operations its controller (RoverContraller) relays to it. A rover
// either patrols (RoverRandMover) or stands as it is (RoverPlayerChaser). The controller calls
// Move() every physics step while it is active.
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"

namespace engine {
class Transform;
}

namespace Gameplay {

class RoverMover : public engine::Behaviour {
public:
    // One physics step of movement.
    virtual void Move() = 0;
    // Waving stands the rover at `position` and turns it towards the player; not waving lets it go.
    virtual void SetWaving(bool wave, engine::Vector3 position) = 0;
    // Points at a mission's area until the hint's mission is completed.
    virtual void PointAt(engine::Transform* point) = 0;
    // The hint is over: no waving, no pointing, the rover goes on as before.
    virtual void QuestCompleted() = 0;
};

}  // namespace Gameplay
