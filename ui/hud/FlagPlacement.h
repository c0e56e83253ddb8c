#pragma once
// Starts placing the flag from the missions window: the joystick drives the flag, and the flag
// may stand only inside its area, centred where the mission's area template stands and as wide
// and deep as the x and z scale of that template's first child.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Missions {
struct QuestSO;
}

namespace Managers {

class FlagPlacement {
public:
    struct Area {
        engine::Vector3 center;
        // Width along x, depth along z.
        engine::Vector2 range;
    };

    // The allowed area of a mission, read from its area template; a missing template gives a
    // zero area (nowhere to stand) and one warning.
    static Area AreaOf(const Missions::QuestSO& quest);
    static void Begin(const Missions::QuestSO& quest);
};

}  // namespace Managers
