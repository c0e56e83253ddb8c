/*
 * Gives the missions fixed numbers and turns such a number back into a name for logs and events.
 * The numbers are written out because saved records and authored assets hold them, so renumbering
 * would make existing data point at other missions. ToString repeats the list by hand and has to
 * grow together with the enum.
 */
#pragma once
// Which mission. The numbers are those of the authored catalogue and of the saved record.
#include <string>
#include <string_view>

namespace Missions {

// Give a new mission an unused number and leave the others as they are: a record holding 7 must
// keep meaning BuildGreenhouse. The numeric order is not the playing order, which comes from the
// catalogue and each mission's requiredQuest.
enum class QuestID {
    // The default of an unfilled definition or record entry. QuestsManager::GetNextQuest treats a
    // prerequisite with this ID as met.
    None = 0,
    PlantFlag = 1,
    SearchCharge = 2,
    FixChargeStation = 3,
    SearchColony = 4,
    UpgradeBattery1 = 5,
    // QuestsManager gives this mission an area marker by its ID, whatever its quest type.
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
    // Completing this one leads to the emergency, which starts when the narrator line after it is
    // hidden.
    DeliverAirToBase = 26,
    // Completing this one ends the emergency.
    DeliverAirToGreenhouse = 27,
    // Also gets its area marker by ID, and its completion popup leads to the HUD's
    // FinishedLastMission.
    LockedBox = 28,
    DonateMarvoltites = 29,
    InfoSource = 30,
};

// The enumerator's name ("PlantFlag"), as the log lines and analytics events write it; a number
// that names no enumerator (a newer or damaged file) is written as its decimal value.
inline std::string ToString(QuestID id) {
    // There is no default case, so a compiler that checks enum switches can report an enumerator
    // left out here; unknown numbers drop through to the return below.
    switch (id) {
        case QuestID::None: return "None";
        case QuestID::PlantFlag: return "PlantFlag";
        case QuestID::SearchCharge: return "SearchCharge";
        case QuestID::FixChargeStation: return "FixChargeStation";
        case QuestID::SearchColony: return "SearchColony";
        case QuestID::UpgradeBattery1: return "UpgradeBattery1";
        case QuestID::DigGreenhouse: return "DigGreenhouse";
        case QuestID::BuildGreenhouse: return "BuildGreenhouse";
        case QuestID::BuildChargeStation1: return "BuildChargeStation1";
        case QuestID::SearchWater: return "SearchWater";
        case QuestID::BuildWaterStation: return "BuildWaterStation";
        case QuestID::FixGreenHouse: return "FixGreenHouse";
        case QuestID::ChooseCorrectTool: return "ChooseCorrectTool";
        case QuestID::DeliverSeeds: return "DeliverSeeds";
        case QuestID::DeliverWaterToGreenhouse: return "DeliverWaterToGreenhouse";
        case QuestID::ScanWaterArea: return "ScanWaterArea";
        case QuestID::BuildChargeStation2: return "BuildChargeStation2";
        case QuestID::RoverHint1: return "RoverHint1";
        case QuestID::PlaneAnalyze: return "PlaneAnalyze";
        case QuestID::VehicleAnalyze: return "VehicleAnalyze";
        case QuestID::ChooseCorrectTool2: return "ChooseCorrectTool2";
        case QuestID::SearchAir: return "SearchAir";
        case QuestID::FixWaterStation: return "FixWaterStation";
        case QuestID::RoverHint2: return "RoverHint2";
        case QuestID::BuildAirStation: return "BuildAirStation";
        case QuestID::BuildChargeStation3: return "BuildChargeStation3";
        case QuestID::DeliverAirToBase: return "DeliverAirToBase";
        case QuestID::DeliverAirToGreenhouse: return "DeliverAirToGreenhouse";
        case QuestID::LockedBox: return "LockedBox";
        case QuestID::DonateMarvoltites: return "DonateMarvoltites";
        case QuestID::InfoSource: return "InfoSource";
    }
    return std::to_string(static_cast<int>(id));
}

}  // namespace Missions
