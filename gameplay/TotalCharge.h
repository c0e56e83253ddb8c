#pragma once
// What one visit to a charge station did to the battery, the data of the "BatteryCharge" log.
#include "engine/data/Reflect.h"

namespace Gameplay {

struct TotalCharge {
    int beginningChargePercentage = 0;
    int endChargePercentage = 0;
    int percentageChange = 0;  // end minus beginning

    MARVOLT_FIELDS(TotalCharge, beginningChargePercentage, endChargePercentage, percentageChange)
};

}  // namespace Gameplay
