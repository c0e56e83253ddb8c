#pragma once
// Which mission. The numbers are those of the authored catalogue and of the saved record.
namespace Missions {

enum class QuestID {
    None = 0,
    PlantFlag = 1,
    SearchCharge = 2,
    FixChargeStation = 3,
    SearchColony = 4,
    UpgradeBattery1 = 5,
    DigGreenhouse = 6,
    BuildGreenhouse = 7,
    BuildChargeStation1 = 8,
    SearchWater = 9,
    BuildWaterStation = 10,
    FixGreenHouse = 11,
    ChooseCorrectTool = 12,
    DeliverSeeds = 13,
    DeliverWaterToGreenhouse = 14,
    ScanWaterArea = 15,
    BuildChargeStation2 = 16,
    RoverHint1 = 17,
    PlaneAnalyze = 18,
    VehicleAnalyze = 19,
    ChooseCorrectTool2 = 20,
    SearchAir = 21,
    FixWaterStation = 22,
    RoverHint2 = 23,
    BuildAirStation = 24,
    BuildChargeStation3 = 25,
    DeliverAirToBase = 26,
    DeliverAirToGreenhouse = 27,
    LockedBox = 28,
    DonateMarvoltites = 29,
    InfoSource = 30,
};

}  // namespace Missions
