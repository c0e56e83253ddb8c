#pragma once
// The robots the player can choose from (authored), in the picker's order.
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "inventory/RobotSO.h"

namespace Inventory {

struct RobotList : engine::Asset {
    std::vector<engine::AssetRef<RobotSO>> robots;

    // The robot at an index, or null (with an error line) outside the list.
    const RobotSO* GetRobot(int index) const;
    // The robot at the save record's selectedRobotIndex (see SelectedIndex).
    const RobotSO* GetSelectedRobot() const;
    // The save record's selectedRobotIndex. A saved index that names no robot (a damaged or
    // older save) is logged and set back to 0, the first robot, in the live record.
    int SelectedIndex() const;
    int Count() const { return int(robots.size()); }

    MARVOLT_FIELDS_WITH_BASE(RobotList, engine::Asset, robots)
};

}  // namespace Inventory
