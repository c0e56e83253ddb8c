#pragma once
// A fuse of online level 5: it behaves as level 3's, with the big power station as its target.
#include "engine/data/Reflect.h"
#include "multiplayer/levels/Level3Interactive.h"

namespace Gameplay {

class Level5Interactive : public Level3Interactive {
public:
    MARVOLT_FIELDS_WITH_BASE(Level5Interactive, Level3Interactive)
};

}  // namespace Gameplay
