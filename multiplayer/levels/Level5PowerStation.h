#pragma once
// The big power station of online level 5: its places "fuseholder1" to "fuseholder4" are the
// fuse holders themselves, so a placed fuse lights its own place.
#include "engine/data/Reflect.h"
#include "multiplayer/levels/FusePowerStation.h"

namespace Gameplay {

class Level5PowerStation : public FusePowerStation {
public:
    MARVOLT_FIELDS_WITH_BASE(Level5PowerStation, FusePowerStation)

protected:
    std::string PlacePrefix() const override { return "fuseholder"; }
    engine::GameObject* HolderOf(int place, engine::GameObject& location) const override;
    std::vector<engine::GameObject*> AllHolders() const override;
};

}  // namespace Gameplay
