// Points and currency on the HUD, and the station indicators derived from the completed missions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestRig.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "gameplay/PlanetIndicator.h"
#include "missions/StationStatusManager.h"
#include "support/Frames.h"

using Managers::PlanetStatus;
using Managers::StationStatusManager;

namespace {

// The catalogue's station missions at the levels the indicators read them.
constexpr std::string_view kStationMissions = R"([
 {"type":"QuestSO","id":"S_BuildGreenhouse","questID":7,"level":0},
 {"type":"QuestSO","id":"S_DeliverWater","questID":14,"level":2,"requiredQuest":{"asset":"S_BuildGreenhouse"}},
 {"type":"QuestSO","id":"S_FixGreenHouse","questID":11,"level":1,"requiredQuest":{"asset":"S_DeliverWater"}},
 {"type":"QuestSO","id":"S_BuildWaterStation","questID":10,"level":1},
 {"type":"QuestSO","id":"S_BuildAirStation","questID":24,"level":3},
 {"type":"QuestSO","id":"S_FixWaterStation","questID":22,"level":3,"requiredQuest":{"asset":"S_BuildAirStation"}},
 {"type":"QuestSO","id":"S_AirToGreenhouse","questID":27,"level":4},
 {"type":"QuestList","id":"Stations","quests":[{"asset":"S_BuildGreenhouse"},{"asset":"S_DeliverWater"},
  {"asset":"S_FixGreenHouse"},{"asset":"S_BuildWaterStation"},{"asset":"S_BuildAirStation"},{"asset":"S_FixWaterStation"},
  {"asset":"S_AirToGreenhouse"}]}])";

// Tests the station indicators and the HUD counters on a small mission catalogue of its own. The
// setup loads that catalogue, starts the managers and then points the mission manager at the
// "Stations" list, so the statuses are derived from these missions and from what playerQuests
// records as done.
class StationStatusTest : public mission_tests::QuestRig {
protected:
    void SetUp() override {
        QuestRig::SetUp();
        AddAssets(kStationMissions);
        MakeRoot();
        // The name is the id of the QuestList in the JSON above, so the two have to change
        // together.
        quests->questList = engine::AssetRef<Missions::QuestList>(std::string("Stations"));
    }
};

TEST_F(StationStatusTest, TheIndicatorsFollowTheCompletedMissions) {
    struct Case {
        std::vector<const char*> done;
        PlanetStatus plant, water, o2;
    };
    // A station turns Broken when the mission its repair requires is done and the repair is not.
    // S_FixGreenHouse requires S_DeliverWater, so delivering water breaks the greenhouse;
    // S_FixWaterStation requires S_BuildAirStation, so building the air station breaks the water
    // station. The repair brings water back to Healthy but the greenhouse to Progressing, and it
    // takes S_AirToGreenhouse to make that one Healthy.
    const Case cases[] = {
        {{}, PlanetStatus::Unavailable, PlanetStatus::Unavailable, PlanetStatus::Unavailable},
        // The greenhouse built, neither its repair nor what comes before the repair done.
        {{"S_BuildGreenhouse"}, PlanetStatus::Progressing, PlanetStatus::Unavailable, PlanetStatus::Unavailable},
        {{"S_BuildGreenhouse", "S_DeliverWater"}, PlanetStatus::Broken, PlanetStatus::Unavailable, PlanetStatus::Unavailable},
        {{"S_BuildGreenhouse", "S_DeliverWater", "S_FixGreenHouse"}, PlanetStatus::Progressing, PlanetStatus::Unavailable,
         PlanetStatus::Unavailable},
        {{"S_BuildGreenhouse", "S_AirToGreenhouse"}, PlanetStatus::Healthy, PlanetStatus::Unavailable, PlanetStatus::Unavailable},
        {{"S_BuildWaterStation"}, PlanetStatus::Unavailable, PlanetStatus::Healthy, PlanetStatus::Unavailable},
        {{"S_BuildWaterStation", "S_BuildAirStation"}, PlanetStatus::Unavailable, PlanetStatus::Broken, PlanetStatus::Healthy},
        {{"S_BuildWaterStation", "S_BuildAirStation", "S_FixWaterStation"}, PlanetStatus::Unavailable, PlanetStatus::Healthy,
         PlanetStatus::Healthy},
    };
    for (const Case& c : cases) {
        // The cases are independent: without clearing, missions done in an earlier row would still
        // count in the next.
        quests->playerQuests.Clear();
        for (const char* id : c.done) MarkDone({id});
        SCOPED_TRACE(c.done.size());
        EXPECT_EQ(StationStatusManager::PlantStatus(*quests), c.plant);
        EXPECT_EQ(StationStatusManager::WaterStatus(*quests), c.water);
        EXPECT_EQ(StationStatusManager::O2Status(*quests), c.o2);
    }
}

TEST_F(StationStatusTest, TheHudRedrawsTheIndicatorsAndLightsTheBadgeAfterStationMissions) {
    engine::GameObject* object = world.CreateGameObject("Status");
    // The components and the references between them are all set up before the batch ends.
    world.BeginBatch();
    auto* status = object->AddComponent<StationStatusManager>();
    // Builds one indicator with its two images: the status image sits on a child object that can
    // be hidden by itself, while the circle is on the indicator's own object and stays visible.
    auto make = [&](const char* name) {
        engine::GameObject* o = world.CreateGameObject(name, &object->transform());
        auto* indicator = o->AddComponent<Gameplay::PlanetIndicator>();
        indicator->statusImage = world.CreateGameObject("Status", &o->transform())->AddComponent<engine::Image>();
        indicator->circleImage = o->AddComponent<engine::Image>();
        indicator->healthyIcon = "healthy";
        return indicator;
    };
    status->plant = make("Plant");
    status->water = make("Water");
    status->o2 = make("O2");
    status->o2Detailed = make("O2Detailed");
    status->notification = world.CreateGameObject("Badge", &object->transform());
    // Switched off first, so a lit badge later on can only come from a completed mission.
    status->notification->SetActive(false);
    world.EndBatch();
    MakePlanetHud();
    hud->stationStatusManager = status;
    testing_support::StepFrames(world, 1);  // the manager takes the mission manager

    // This isn't a station mission, so the badge stays dark, but the indicators are still redrawn:
    // an unavailable station hides its status image and fades its circle to 0.4.
    hud->AQuestGotCompleted(Quest("FixChargeStation"));
    EXPECT_FALSE(status->notification->activeSelf());
    EXPECT_EQ(status->o2->status, PlanetStatus::Unavailable);
    EXPECT_FALSE(status->o2->statusImage->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(status->o2->circleImage->color.a, 0.4f);

    // The O2 status comes from this record, while the completion on the next line is what makes
    // the HUD redraw and light the badge.
    MarkDone({"S_BuildAirStation"});
    quests->CompletedQuest(Quest("BuildWaterStation"), [] {});  // the HUD hears every completion
    EXPECT_TRUE(status->notification->activeSelf());
    EXPECT_EQ(status->o2->status, PlanetStatus::Healthy);
    // Both O2 indicators, the plain and the detailed one, must be given the same status.
    EXPECT_EQ(status->o2Detailed->status, PlanetStatus::Healthy);
    EXPECT_EQ(status->o2->statusImage->sprite, "healthy");
    EXPECT_TRUE(status->o2->statusImage->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(status->o2->circleImage->color.a, 1.0f);

    // Opening the indicators counts as having seen the news, so the badge goes out.
    status->OnIndicatorsClick();
    EXPECT_FALSE(status->notification->activeSelf());
}

TEST_F(StationStatusTest, TheCountersShowOnTheHud) {
    MakePlanetHud();
    world.BeginBatch();
    hud->pointsText = world.CreateGameObject("Points")->AddComponent<engine::Text>();
    hud->marvoltitesText = world.CreateGameObject("Marvoltites")->AddComponent<engine::Text>();
    world.EndBatch();
    // The labels are expected to change without a call to UpdateUI, so adding to a counter
    // refreshes the HUD by itself.
    points->AddPoints(12);
    points->AddMarvoltites(30);
    EXPECT_EQ(hud->pointsText->text, "خبرة: 12");
    EXPECT_EQ(hud->marvoltitesText->text, "30");
    // Takes 20 from 12, which would leave -8; points stop at 0. The stored preference is read
    // here, so the floor holds for the saved value and not just for the label.
    points->RemovePoints(20);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 0);
    points->AddMarvoltites(-45);  // spenders check the balance; the store itself has no floor
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMarvoltites"), -15);
    // The log gives the amount as it was passed, then the new balance: 30 - 45 = -15.
    EXPECT_TRUE(log.Contains(R"(ConsumeMarvoltites : {"newMarvoltites" : "-45","PlayerMarvoltites" : "-15"})"));
    points->Clear();
    // After Clear the test asks for the redraw explicitly before it reads the labels.
    points->UpdateUI();
    EXPECT_EQ(hud->pointsText->text, "خبرة: 0");
    EXPECT_EQ(hud->marvoltitesText->text, "0");
}

}  // namespace
