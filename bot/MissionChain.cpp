/*
 * Holds the fixed table of story missions and finds an entry by the title shown on the screen. All
 * hands out the one table, and ByTitle searches it from the front, so titles have to differ from
 * one another for each mission to be found.
 */
#include "bot/MissionChain.h"

namespace bot {

const std::array<ChainMission, MissionChain::kCount>& MissionChain::All() {
    // Built once, on the first call, and kept until the program ends, so pointers and references
    // to entries stay valid. Keep kCount equal to the number of rows: too many rows do not
    // compile, but too few leave empty entries at the end, and Last would return one.
    static const std::array<ChainMission, kCount> chain{{
        {"PlantFlag", "ارفع العلم"},
        {"SearchCharge", "ابحث عن محطة الشحن"},
        {"FixChargeStation", "أصلح محطة الشحن"},
        {"SearchColony", "ابحث عن مكان المستعمرة"},
        {"DigGreenhouse", "احفر أرض الدفيئة"},
        {"BuildGreenhouse", "ابنِ الدفيئة"},
        {"ChooseCorrectTool", "اختر الأداة الصحيحة"},
        {"BuildChargeStation1", "ابنِ محطة الشحن الأولى"},
        {"SearchWater", "ابحث عن الماء"},
        {"BuildWaterStation", "ابنِ محطة الماء"},
        {"InfoSource", "من أين نعرف؟"},
        {"DeliverSeeds", "أوصل البذور"},
        {"DeliverWaterToGreenhouse", "أوصل الماء إلى الدفيئة"},
        {"FixGreenHouse", "أصلح الدفيئة"},
        {"ScanWaterArea", "افحص منطقة الماء"},
        {"BuildChargeStation2", "ابنِ محطة الشحن الثانية"},
        {"PlaneAnalyze", "افحص قطعة الطائرة"},
        {"SearchAir", "ابحث عن الهواء النقي"},
        {"ChooseCorrectTool2", "اختر الأداة الصحيحة مرة أخرى"},
        {"BuildAirStation", "ابنِ محطة الهواء"},
        {"FixWaterStation", "أصلح محطة الماء"},
        {"VehicleAnalyze", "افحص المركبة القديمة"},
        {"DonateMarvoltites", "تبرّع للمستعمرة"},
        {"BuildChargeStation3", "ابنِ محطة الشحن الثالثة"},
        {"DeliverAirToBase", "أوصل الهواء إلى القاعدة"},
        {"DeliverAirToGreenhouse", "أوصل الهواء إلى الدفيئة"},
        {"LockedBox", "افتح الصندوق المقفل"},
    }};
    return chain;
}

const ChainMission* MissionChain::ByTitle(std::string_view title) {
    // The comparison is exact, byte for byte, so a title that differs only in a vowel mark or a
    // space is not found.
    for (const ChainMission& mission : All())
        if (mission.title == title) return &mission;
    return nullptr;
}

}  // namespace bot
