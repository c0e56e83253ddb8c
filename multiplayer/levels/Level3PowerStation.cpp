/*
 * Maps place numbers to four separately assigned fuse holders; HolderOf picks one from the list
 * that AllHolders builds.
 */
#include "multiplayer/levels/Level3PowerStation.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Gameplay::Level3PowerStation)

namespace Gameplay {

engine::GameObject* Level3PowerStation::HolderOf(int place, engine::GameObject&) const {
    const std::vector<engine::GameObject*> holders = AllHolders();
    // Places count from 1: place 3 gives index 2, while 0 or 5 gives null.
    return place >= 1 && place <= static_cast<int>(holders.size()) ? holders[static_cast<std::size_t>(place - 1)] : nullptr;
}

std::vector<engine::GameObject*> Level3PowerStation::AllHolders() const {
    // Unset holders stay in the list as null, because leaving them out would shift the later ones
    // to wrong place numbers.
    return {fuseholder1.Get(), fuseholder2.Get(), fuseholder3.Get(), fuseholder4.Get()};
}

}  // namespace Gameplay
