#pragma once
// What a robot character needs of the rover it rides on: wave at a place while it has a hint,
// point at a mission's area, and go back to patrolling once the hinted mission is done. The
// rover's controller implements it; a character without a rover among its parents gives no hints.
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Gameplay {

class RoverGuide {
public:
    virtual ~RoverGuide() = default;
    virtual void Wave(engine::Vector3 position) = 0;
    virtual void PointAtTarget(engine::Transform* target) = 0;
    virtual void QuestCompleted() = 0;
};

}  // namespace Gameplay
