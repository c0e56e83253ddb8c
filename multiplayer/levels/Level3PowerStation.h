#pragma once
// The power station of online level 3: four fuse holders stand apart from the four places
// "drop1" to "drop4"; a fuse in place n lights fuseholder n.
#include "engine/data/Reflect.h"
#include "multiplayer/levels/FusePowerStation.h"

namespace Gameplay {

class Level3PowerStation : public FusePowerStation {
public:
    engine::Ref<engine::GameObject> fuseholder1;
    engine::Ref<engine::GameObject> fuseholder2;
    engine::Ref<engine::GameObject> fuseholder3;
    engine::Ref<engine::GameObject> fuseholder4;
    MARVOLT_FIELDS_WITH_BASE(Level3PowerStation, FusePowerStation, fuseholder1, fuseholder2, fuseholder3, fuseholder4)

protected:
    std::string PlacePrefix() const override { return "drop"; }
    engine::GameObject* HolderOf(int place, engine::GameObject& location) const override;
    std::vector<engine::GameObject*> AllHolders() const override;
};

}  // namespace Gameplay
