// The stations the game ships: each prefab is the station its missions expect, touchable through
// its own trigger volume, with the quest marker the station switches and, where the station asks
// a yes/no question, a yes that starts the work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Prefabs.h"
#include "engine/physics/Collider.h"
#include "gameplay/Interactive_Station.h"
#include "missions/QuestSO.h"
#include "unit/missions/MissionRig.h"

namespace {

using Managers::StationType;

// Each test instantiates prefabs from the source asset tree and inspects their components without
// stepping a frame, so what it checks is the state right after Instantiate, not what a running
// planet would turn it into. The quest assets come from the same folder, which lets the stations'
// mission references resolve to the real missions.
class ShippedStationsTest : public mission_tests::MissionRig {
protected:
    void SetUp() override {
        MissionRig::SetUp();
        rig.UseAssetsFolder(MARVOLT_SOURCE_ASSETS);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may dereference
        // loaded missions without checking each one.
        ASSERT_TRUE(assets.Load(MARVOLT_SOURCE_ASSETS));
    }
};

// One row holds what a prefab is expected to contain. The order of quests matters, because the
// test compares them with the station's list index by index.
struct Shipped {
    const char* prefab;
    StationType type;
    std::vector<std::string> quests;
    // Compared as a count of calls on the first line's yes: exactly one when true, none when
    // false.
    bool yesWorks;          // its first line's yes starts the work (DoAction)
    bool touchableAtStart;  // else only once its marker shows
    // Must not be null, since the test reads its first character to decide whether there is a
    // prefab to load.
    const char* carried;    // what a delivery from it puts in the robot's hand
};

// A delivery between two of these stations is listed at both ends: DeliverWaterToGreenhouse stands
// under WaterStation and Greenhouse, DeliverAirToBase under AirStation and BaseStation. A new
// delivery of that kind needs both rows changed.
const Shipped kStations[] = {
    {"prefabs/missions/GreenhouseArea", StationType::None, {"DigGreenhouse"}, false, true, ""},
    {"prefabs/missions/DugGreenhouse", StationType::None, {"BuildGreenhouse"}, true, true, ""},
    {"prefabs/missions/ChargeSite1", StationType::None, {"BuildChargeStation1"}, true, true, ""},
    {"prefabs/missions/ChargeSite2", StationType::None, {"BuildChargeStation2"}, true, true, ""},
    {"prefabs/missions/ChargeSite3", StationType::None, {"BuildChargeStation3"}, true, true, ""},
    {"prefabs/missions/WaterSite", StationType::None, {"BuildWaterStation"}, true, true, ""},
    {"prefabs/missions/AirSite", StationType::None, {"BuildAirStation"}, true, true, ""},
    {"prefabs/missions/Greenhouse",
     StationType::Greenhouse,
     {"DeliverSeeds", "DeliverWaterToGreenhouse", "FixGreenHouse", "DeliverAirToGreenhouse"},
     true,
     false,
     ""},
    {"prefabs/missions/WaterStation",
     StationType::Water,
     {"DeliverWaterToGreenhouse", "FixWaterStation"},
     true,
     false,
     "prefabs/missions/WaterCan"},
    {"prefabs/missions/AirStation",
     StationType::Air,
     {"DeliverAirToBase", "DeliverAirToGreenhouse"},
     true,
     false,
     "prefabs/missions/AirTank"},
    {"prefabs/missions/LockedBoxArea", StationType::LockedBox, {"LockedBox"}, false, true, "prefabs/missions/CarriedBox"},
    {"prefabs/planet/OldChargeStation", StationType::Charge, {"SearchCharge"}, true, true, ""},
    {"prefabs/planet/BaseStation", StationType::Base, {"DeliverAirToBase", "LockedBox"}, false, true, ""},
};

TEST_F(ShippedStationsTest, EveryStationPrefabIsTheStationItsMissionsExpect) {
    for (const Shipped& s : kStations) {
        SCOPED_TRACE(s.prefab);
        // Emptied for each row so that the level check at the end covers this prefab's messages
        // and not those of earlier rows.
        log.Clear();
        engine::GameObject* made = engine::Instantiate(s.prefab);
        // An ASSERT leaves the whole test, not just this row, so it is kept for what later lines
        // dereference or index; the EXPECTs let the remaining prefabs be checked.
        ASSERT_NE(made, nullptr);
        auto* station = made->GetComponent<Gameplay::Interactive_Station>();
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->stationType, s.type);
        EXPECT_EQ(station->interactionType, Gameplay::InteractionType::Quest);
        // Equal sizes are needed before the loop, which indexes both lists with the same counter.
        ASSERT_EQ(station->quests.size(), s.quests.size());
        for (size_t i = 0; i < s.quests.size(); ++i) {
            ASSERT_NE(station->quests[i].Get(), nullptr) << s.quests[i];
            EXPECT_EQ(station->quests[i].Get()->id, s.quests[i]);
        }
        auto* volume = made->GetComponent<engine::Collider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger);
        // The trigger must exist even on stations that start untouchable; for those it is present
        // but disabled.
        EXPECT_EQ(volume->enabled, s.touchableAtStart);
        EXPECT_NE(made->transform().Find("Canvas-Object"), nullptr);
        ASSERT_FALSE(station->mainDialogue.conversations.empty());
        EXPECT_EQ(station->mainDialogue.conversations[0].answerYes.Count(), s.yesWorks ? 1u : 0u);
        EXPECT_EQ(station->deliveryObjectPrefab, s.carried);
        if (*s.carried) EXPECT_NE(engine::Prefabs::Load(s.carried), nullptr);
        // A warning or error logged while the prefab and its carried object load fails the row,
        // even if the checks above passed.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
        engine::Destroy(made);
    }
}

// A broken station smokes: every repair names the smoke as its area.
TEST_F(ShippedStationsTest, EveryRepairSmokes) {
    for (const char* id : {"FixChargeStation", "FixGreenHouse", "FixWaterStation"})
        EXPECT_EQ(assets.Get<Missions::QuestSO>(id)->questArea, "prefabs/missions/Smoke") << id;
    // The loop compares paths as text; this shows that the shared path leads to a prefab that
    // loads.
    EXPECT_NE(engine::Prefabs::Load("prefabs/missions/Smoke"), nullptr);
}

// The charge stations charge through their "ChargeStation" child, lit by its "Indicator".
TEST_F(ShippedStationsTest, ChargeStationsChargeThroughTheirTaggedChild) {
    for (const char* prefab : {"prefabs/missions/ChargeStation", "prefabs/planet/OldChargeStation"}) {
        engine::GameObject* made = engine::Instantiate(prefab);
        ASSERT_NE(made, nullptr) << prefab;
        // Find goes by name and CompareTag by tag, so the child needs the same word in both
        // places.
        engine::Transform* charger = made->transform().Find("ChargeStation");
        ASSERT_NE(charger, nullptr) << prefab;
        EXPECT_TRUE(charger->gameObject().CompareTag("ChargeStation")) << prefab;
        auto* volume = charger->gameObject().GetComponent<engine::Collider>();
        ASSERT_NE(volume, nullptr) << prefab;
        EXPECT_TRUE(volume->isTrigger) << prefab;
        // Searched from the charger, not from the station's root, so a lamp placed beside the
        // charger would not count.
        EXPECT_NE(charger->Find("Indicator"), nullptr) << prefab;
        engine::Destroy(made);
    }
}

}  // namespace
