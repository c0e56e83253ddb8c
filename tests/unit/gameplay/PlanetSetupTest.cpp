// The planet HUD's start: the planet rebuilt from the finished missions, the emergency and the
// low-battery alert.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "AvatarRig.h"
#include "core/SaveLoad.h"
#include "missions/PointsManager.h"
#include "missions/QuestSO.h"

namespace avatar_tests {
namespace {

using engine::Vector3;

// The missions in the order they are played (AvatarRig; the samples to analyse sit at the end
// of its catalogue, each opened by the mission before it here).
const std::vector<std::string> kChain = {"PlantFlag",        "SearchColony",           "DigGreenhouse",
                                         "BuildGreenhouse",  "ChooseCorrectTool",      "BuildChargeStation1",
                                         "SearchWater",      "BuildWaterStation",      "DeliverSeeds",
                                         "ScanWaterArea",    "BuildChargeStation2",    "PlaneAnalyze",
                                         "SearchAir",        "ChooseCorrectTool2",     "BuildAirStation",
                                         "VehicleAnalyze",   "DonateMarvoltites",      "BuildChargeStation3",
                                         "DeliverAirToBase", "DeliverAirToGreenhouse", "LockedBox"};

// Both places are away from the origin, which is what an unset location holds, so an object left
// at the default position cannot pass for one put at its stored place.
const Vector3 kFlagAt{5, 0, -4};
const Vector3 kGreenhouseAt{-8, 0, 6};

// SetUp does not make the planet. The planet is rebuilt from the finished missions when it starts,
// so each test first sets the progress it needs and then calls MakePlanet.
class PlanetSetupTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        // The saved data is static and shared by all tests, so the places are written again for
        // each one, after the base set-up and before a planet reads them.
        Managers::SaveLoad::gameData.flagLocation = kFlagAt;
        Managers::SaveLoad::gameData.greenhouseLocation = kGreenhouseAt;
    }
    const Missions::QuestSO& Quest(const std::string& id) { return *assets.Get<Missions::QuestSO>(id); }
    // Every mission up to and including `last` is done (the flag is done already).
    void DoneUpTo(const std::string& last) {
        // The loop starts behind PlantFlag at index 0. DoneUpTo("DigGreenhouse") therefore adds
        // SearchColony and DigGreenhouse, then returns. A name that is not found from index 1 on,
        // PlantFlag included, never stops the loop and finishes the whole chain.
        for (size_t i = 1; i < kChain.size(); ++i) {
            quests->playerQuests.AddDoneQuest(Quest(kChain[i]));
            if (kChain[i] == last) return;
        }
    }
    // The mission objects standing on the planet: "<mission>Area" or "<mission>Object".
    std::set<std::string> Placed() {
        std::set<std::string> names;
        // Objects are recognised by name alone, as the mission's id, the kind and the suffix of an
        // instantiated prefab. Two clones of the same prefab count once, and objects of missions
        // outside kChain are not seen.
        for (const std::string& id : kChain)
            for (const char* kind : {"Area", "Object"})
                if (world.Find(id + kind + "(Clone)")) names.insert(id + kind);
        return names;
    }
    // The object must be standing, since the result of Find is used without a null check. The
    // callers look at Placed first.
    Vector3 At(const std::string& name) { return world.Find(name + "(Clone)")->transform().position(); }
};

struct Rebuild {
    const char* doneUpTo;  // "" = only the flag
    std::set<std::string> placed;
};

// Each row gives the complete set expected, not just what its last mission adds. Finished
// buildings stay from row to row while a search area gives way to what follows it: the dug
// greenhouse, for example, is replaced by BuildGreenhouseObject once the greenhouse is built.
const Rebuild kRebuilds[] = {
    {"", {"PlantFlagObject", "SearchColonyArea"}},
    {"SearchColony", {"PlantFlagObject", "DigGreenhouseArea"}},
    {"DigGreenhouse", {"PlantFlagObject", "DigGreenhouseObject"}},
    {"BuildGreenhouse", {"PlantFlagObject", "BuildGreenhouseObject", "ChooseCorrectToolArea"}},
    {"BuildChargeStation1", {"PlantFlagObject", "BuildGreenhouseObject", "BuildChargeStation1Object", "SearchWaterArea"}},
    {"DeliverSeeds",
     {"PlantFlagObject", "BuildGreenhouseObject", "BuildChargeStation1Object", "BuildWaterStationObject", "ScanWaterAreaArea"}},
    // A sample to analyse stands while its mission is open, also on a planet loaded later.
    {"BuildChargeStation2",
     {"PlantFlagObject", "BuildGreenhouseObject", "BuildChargeStation1Object", "BuildWaterStationObject",
      "BuildChargeStation2Object", "SearchAirArea", "PlaneAnalyzeObject"}},
    {"PlaneAnalyze",
     {"PlantFlagObject", "BuildGreenhouseObject", "BuildChargeStation1Object", "BuildWaterStationObject",
      "BuildChargeStation2Object", "SearchAirArea"}},
    {"SearchAir",
     {"PlantFlagObject", "BuildGreenhouseObject", "BuildChargeStation1Object", "BuildWaterStationObject",
      "BuildChargeStation2Object", "ChooseCorrectTool2Area"}},
    {"BuildAirStation",
     {"PlantFlagObject", "BuildGreenhouseObject", "BuildChargeStation1Object", "BuildWaterStationObject",
      "BuildChargeStation2Object", "BuildAirStationObject", "VehicleAnalyzeObject"}},
    {"DeliverAirToGreenhouse",
     {"PlantFlagObject", "BuildGreenhouseObject", "BuildChargeStation1Object", "BuildWaterStationObject",
      "BuildChargeStation2Object", "BuildAirStationObject", "BuildChargeStation3Object", "LockedBoxArea"}},
    {"LockedBox",
     {"PlantFlagObject", "BuildGreenhouseObject", "BuildChargeStation1Object", "BuildWaterStationObject",
      "BuildChargeStation2Object", "BuildAirStationObject", "BuildChargeStation3Object"}},
};

class PlanetRebuildTest : public PlanetSetupTest, public ::testing::WithParamInterface<Rebuild> {};

TEST_P(PlanetRebuildTest, ThePlanetIsRebuiltFromTheFinishedMissions) {
    const Rebuild& c = GetParam();
    // The flag-only row must skip the call, because a name that matches no mission would finish
    // all of them.
    if (*c.doneUpTo) DoneUpTo(c.doneUpTo);
    MakePlanet();
    // Comparing whole sets makes a leftover object fail the test just as a missing one does.
    EXPECT_EQ(Placed(), c.placed);
    EXPECT_EQ(At("PlantFlagObject"), kFlagAt);
    for (const std::string& name : c.placed) {
        // Cuts the kind off the end to get the mission's id back: 4 letters for Area, 6 for
        // Object. ScanWaterAreaArea becomes ScanWaterArea, because only the last Area is removed.
        const std::string id = name.substr(0, name.size() - (name.ends_with("Area") ? 4 : 6));
        const Missions::QuestSO& quest = Quest(id);
        if (name.ends_with("Area")) {
            EXPECT_EQ(At(name), AreaPosition(quest)) << name;
            EXPECT_TRUE(hud->IsInstantiatedQuest(quest.questID)) << name;
        } else if (quest.questType == Missions::QuestType::Analyze) {
            // For a sample to analyse only its registration with the HUD is checked, not its
            // position.
            EXPECT_TRUE(hud->IsInstantiatedQuest(quest.questID)) << name;
        } else if (id.find("Station") != std::string::npos) {
            // A station stands on its building site, turned as its own template.
            EXPECT_EQ(At(name), AreaPosition(quest)) << name;
            // The angle comes out of a rotation converted to Euler angles, hence the tolerance
            // instead of an exact comparison.
            EXPECT_NEAR(world.Find(name + "(Clone)")->transform().rotation().eulerAngles().y, 90, 0.01f) << name;
        }
    }
    if (Placed().contains("DigGreenhouseObject")) {
        // The dug greenhouse stands where the player put it, which is the saved place and not the
        // centre of the mission's area.
        EXPECT_EQ(At("DigGreenhouseObject"), kGreenhouseAt);
        EXPECT_TRUE(world.Find("DigGreenhouseObject(Clone)")->transform().Find("Canvas-Object")->gameObject().activeSelf());
    }
    if (Placed().contains("BuildGreenhouseObject")) {
        // The finished greenhouse takes over the place saved when it was dug; nothing is stored
        // for it separately.
        EXPECT_EQ(At("BuildGreenhouseObject"), kGreenhouseAt);
    }
    // Wrapping the name in a string makes this compare the text; two plain character pointers
    // would be compared by address. Only the last row is finished, and only there does the score
    // button take the place of the missions button.
    const bool finished = std::string(c.doneUpTo) == "LockedBox";
    EXPECT_EQ(HudChild("SideButtons/PlayerScoreButton")->activeSelf(), finished);
    EXPECT_EQ(HudChild("SideButtons/MissionsButton")->activeSelf(), !finished);
}

INSTANTIATE_TEST_SUITE_P(Missions, PlanetRebuildTest, ::testing::ValuesIn(kRebuilds),
                         [](const ::testing::TestParamInfo<Rebuild>& info) {
                             // Test names must be unique and not empty, so the row without a
                             // mission gets a name of its own and the others read like
                             // UpToSearchColony.
                             return *info.param.doneUpTo ? std::string("UpTo") + info.param.doneUpTo : std::string("FlagOnly");
                         });

class DonationTest : public PlanetSetupTest, public ::testing::WithParamInterface<int> {};

TEST_P(DonationTest, TheDonationAreaNeedsTwentyMarvoltites) {
    // The rebuild row with the same progress adds no marvoltites and expects no donation area, so
    // here the amount alone decides.
    DoneUpTo("BuildAirStation");
    points->AddMarvoltites(GetParam());
    MakePlanet();
    EXPECT_EQ(Placed().contains("DonateMarvoltitesArea"), GetParam() >= 20);
}

// The two values lie on either side of the limit: 19 must leave the area out and 20 must bring it.
INSTANTIATE_TEST_SUITE_P(Marvoltites, DonationTest, ::testing::Values(19, 20));

TEST_F(PlanetSetupTest, WithoutTheFlagTheMissionsWindowOpensAtOnce) {
    // The rig starts with the flag done, so it has to be taken back before the planet is made.
    quests->playerQuests.RemoveDoneQuest(Quest("PlantFlag"));
    MakePlanet();
    EXPECT_TRUE(log.Has("Begin tutorial for flag mission"));
    EXPECT_TRUE(hud->missionWindow->startedShowing());
    // SetUp has saved a place for the flag, yet no flag may appear: the finished mission decides
    // whether it stands, and the saved place only where.
    EXPECT_EQ(Placed(), std::set<std::string>{});
}

TEST_F(PlanetSetupTest, ABuildMissionPlacesItsSiteAndShowsBusy) {
    DoneUpTo("SearchWater");
    // The mission has to be chosen before the planet is made, since it is the HUD's start that
    // places the building site.
    Managers::GameManager::instance->GoToMission(&Quest("BuildWaterStation"));
    Managers::GameManager::instance->StopAllRoutines();  // stay in this scene: no planet to load here
    MakePlanet();
    EXPECT_TRUE(Placed().contains("BuildWaterStationArea"));
    // Unlike the search areas in the rebuild test, a building site is not registered as an
    // instantiated quest.
    EXPECT_FALSE(hud->IsInstantiatedQuest(Missions::QuestID::BuildWaterStation));
    EXPECT_EQ(hud->lastActionType, Managers::ActionType::Busy);
    EXPECT_TRUE(hud->interactButton->gameObject().activeSelf());
    EXPECT_EQ(Logged("startPlaying"), std::vector<std::string>{R"({"Type" : "Offline"})"});
}

TEST_F(PlanetSetupTest, TheEmergencyFreesTheRobotAndKeepsTheAlertUntilItEnds) {
    // Stopping here leaves DeliverAirToGreenhouse as the next mission, and that is the state in
    // which the planet starts with the emergency on.
    DoneUpTo("DeliverAirToBase");
    MakePlanet();
    ASSERT_TRUE(hud->emergency);
    EXPECT_FALSE(hud->energyBar->gameObject().activeInHierarchy());
    EXPECT_TRUE(mover->freeMoving);
    EXPECT_EQ(mover->speed, 6);
    EXPECT_TRUE(hud->batteryAlert->activeSelf());
    EXPECT_TRUE(hud->missionWindow->startedShowing());
    // Closing the missions window brings back what walks the robot and works the stations (the
    // air must be carried to the greenhouse), but not the battery, which the emergency does not use.
    hud->ShowMissions(false);
    EXPECT_TRUE(hud->sideButtons()->activeSelf());
    for (const char* control : {"Controls/JoystickArea", "Controls/RotatorArea"})
        EXPECT_TRUE(HudChild(control)->activeInHierarchy()) << control << " is gone";
    // The button's parent is checked rather than the button itself, so the test asks only whether
    // the controls around it are back.
    EXPECT_TRUE(hud->interactButton->transform().parent()->gameObject().activeInHierarchy());
    EXPECT_FALSE(hud->energyBar->gameObject().activeInHierarchy());
    EXPECT_FALSE(mover->paused);
    // The alert follows the battery within a second, so two and a half seconds give it time to be
    // switched off if the emergency did not hold it.
    testing_support::StepSeconds(world, 2.5);
    EXPECT_TRUE(hud->batteryAlert->activeSelf());  // not low, but the emergency holds it
    // Energy bar, speed and free movement change back within this call and are checked without a
    // frame between. The alert goes out only at its next check, which is why time is stepped
    // before the last expectation.
    hud->TriggerEmergency(false);
    EXPECT_TRUE(hud->energyBar->gameObject().activeInHierarchy());
    EXPECT_EQ(mover->speed, 4.5f);
    EXPECT_FALSE(mover->freeMoving);
    EXPECT_EQ(Logged("Finish_EmergencyMission"), std::vector<std::string>{"{}"});
    testing_support::StepSeconds(world, 1.05);
    EXPECT_FALSE(hud->batteryAlert->activeSelf());
}

TEST_F(PlanetSetupTest, TheBatteryAlertFollowsTheLowStateWithinASecond) {
    MakePlanet();
    engine::GameObject* alert = HudChild("BatteryAlert");
    // The argument acts as the energy left, not as an amount to subtract: 0.149 of the maximum
    // counts as low and 0.151 does not.
    hud->ConsumedEnergy(0.149f * mover->maxEnergy);
    // The extra 0.05 s puts the step safely past the one second the alert may take to follow.
    testing_support::StepSeconds(world, 1.05);
    EXPECT_TRUE(alert->activeSelf());
    hud->ConsumedEnergy(0.15f * mover->maxEnergy);  // exactly 15 %: still low
    testing_support::StepSeconds(world, 1.05);
    EXPECT_TRUE(alert->activeSelf());
    // Just above the limit the alert must go out again, which shows that it follows the level in
    // both directions and does not stay on once raised.
    hud->ConsumedEnergy(0.151f * mover->maxEnergy);
    testing_support::StepSeconds(world, 1.05);
    EXPECT_FALSE(alert->activeSelf());
}

}  // namespace
}  // namespace avatar_tests
