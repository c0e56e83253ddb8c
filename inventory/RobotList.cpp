/*
 * Resolves robots by index, including the one chosen in the save record.
 */
#include "inventory/RobotList.h"

#include "core/SaveLoad.h"
#include "engine/data/AssetRegistry.h"
#include "engine/log/Debug.h"

MARVOLT_ASSET(Inventory::RobotList)

namespace Inventory {

const RobotSO* RobotList::GetRobot(int index) const {
    if (index < 0 || index >= Count()) {
        engine::Debug::LogErrorf("No robot at index {} of {}", index, Count());
        return nullptr;
    }
    return robots[size_t(index)].Get();
}

const RobotSO* RobotList::GetSelectedRobot() const { return GetRobot(SelectedIndex()); }

int RobotList::SelectedIndex() const {
    // A reference, so the reset below changes the live record and the warning is not repeated on
    // the next call. With 4 robots, a saved 7 becomes 0; with none, 0 is still returned and
    // GetRobot then gives null.
    int& saved = Managers::SaveLoad::gameData.selectedRobotIndex;
    if (saved < 0 || saved >= Count()) {
        engine::Debug::LogWarningf("The saved robot index {} names none of the {} robots; the first robot is used", saved,
                                   Count());
        saved = 0;
    }
    return saved;
}

}  // namespace Inventory
