#pragma once
// The fuse count of online level 5: it counts as level 3's.
#include "engine/data/Reflect.h"
#include "multiplayer/levels/Level3Manager.h"

namespace Gameplay {

class Level5Manager : public Level3Manager {
public:
    MARVOLT_FIELDS_WITH_BASE(Level5Manager, Level3Manager)
};

}  // namespace Gameplay
