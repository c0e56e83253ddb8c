/*
 * Treats each drop location as its own fuse holder, so HolderOf needs no place number and returns
 * the location it is given.
 */
#include "multiplayer/levels/Level5PowerStation.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"

MARVOLT_COMPONENT(Gameplay::Level5PowerStation)

namespace Gameplay {

engine::GameObject* Level5PowerStation::HolderOf(int, engine::GameObject& location) const {
    engine::Debug::Log("Drop in " + location.name);
    return &location;
}

std::vector<engine::GameObject*> Level5PowerStation::AllHolders() const {
    std::vector<engine::GameObject*> holders;
    // Unset locations are left out, so an index in this list need not match a place number, unlike
    // in Level3PowerStation.
    for (const engine::Ref<engine::GameObject>& location : dropLocations)
        if (location) holders.push_back(location.Get());
    return holders;
}

}  // namespace Gameplay
