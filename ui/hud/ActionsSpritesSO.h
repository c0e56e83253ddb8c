#pragma once
// The interact button's icon table (authored): one row per action type with its sprite.
//
//   const std::string* icon = table->GetSprite(ActionType::Dig);   // null when no row matches
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"
#include "ui/hud/ActionType.h"

namespace Managers {

struct ActionIcons {
    ActionType actionType = ActionType::Collect;
    std::string actionIcon;  // a sprite path under the assets folder
    MARVOLT_FIELDS(ActionIcons, actionType, actionIcon)
};

struct ActionsSpritesSO : engine::Asset {
    std::vector<ActionIcons> actionIcons;

    // The icon of the first row of this type, or null.
    const std::string* GetSprite(ActionType type) const;

    MARVOLT_FIELDS_WITH_BASE(ActionsSpritesSO, engine::Asset, actionIcons)
};

}  // namespace Managers
