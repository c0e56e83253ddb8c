/*
 * Finds a sprite path by scanning the rows; the pointer refers into actionIcons, so changing the
 * table can invalidate it.
 */
#include "ui/hud/ActionsSpritesSO.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Managers::ActionsSpritesSO)

namespace Managers {

const std::string* ActionsSpritesSO::GetSprite(ActionType type) const {
    for (const ActionIcons& row : actionIcons)
        if (row.actionType == type) return &row.actionIcon;
    return nullptr;
}

}  // namespace Managers
