// The colony's life systems on the shipped planet HUD: three indicators under the battery that
// open the status window with the detailed ones, each showing its system's state.
#include <gtest/gtest.h>

#include <string>

#include "AvatarRig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/PlanetIndicator.h"
#include "localization/LocalizationManager.h"
#include "missions/QuestSO.h"

namespace avatar_tests {
namespace {

using Managers::PlanetStatus;

// The fixture reads texts from the shipped resources and creates the localization manager before
// any test makes the planet, so the HUD's labels can be compared with the real entries. The test
// sets the story first, then builds the HUD and reads or taps it by child path.
class StationStatusHudTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        rig.UseResourcesFolder(MARVOLT_SOURCE_ASSETS);
        world.CreateGameObject("Localization")->AddComponent<Managers::LocalizationManager>();
    }
    // Dereferences the lookup directly, so the id must be one the loaded assets hold.
    const Missions::QuestSO& Quest(const std::string& id) { return *assets.Get<Missions::QuestSO>(id); }
    // The press and the lift each get a frame of their own, so the UI sees a touch that begins and
    // then ends instead of both at once.
    void Tap(std::string_view path) {
        touch.TouchAt(2, ScreenCentre(path));
        Frames(1);
        touch.Lift(2);
        Frames(1);
    }
    Gameplay::PlanetIndicator* Indicator(std::string_view path) {
        return HudChild(path)->GetComponent<Gameplay::PlanetIndicator>();
    }
};

TEST_F(StationStatusHudTest, TheIndicatorsShowEachSystemAndOpenTheirDetails) {
    // Recorded before MakePlanet, so the HUD comes up with this story already behind it and the
    // indicators need no later event to be right.
    for (const char* id : {"SearchColony", "DigGreenhouse", "BuildGreenhouse"}) quests->playerQuests.AddDoneQuest(Quest(id));
    MakePlanet();
    Managers::StationStatusManager* status = hud->stationStatusManager.Get();
    ASSERT_NE(status, nullptr);
    // All eight references are asserted together because the rest of the test dereferences several
    // of them unchecked.
    ASSERT_TRUE(status->o2 && status->plant && status->water && status->o2Detailed && status->plantDetailed &&
                status->waterDetailed && status->notification && status->statusWindow);

    // The greenhouse is built: plants are growing; no water or air station yet.
    const struct {
        const char* compact;
        const char* detailed;
        PlanetStatus status;
        // Null means that the system shows no picture: the image object must then be inactive, and
        // its sprite is not compared.
        const char* picture;
        const char* key;
    } systems[] = {
        {"StationStatus/Indicators/Plant", "StationStatus/StatusWindow/Panel/PlantDetailed", PlanetStatus::Progressing,
         "sprites/icons/status_progressing.png", "station_status_progressing"},
        {"StationStatus/Indicators/Water", "StationStatus/StatusWindow/Panel/WaterDetailed", PlanetStatus::Unavailable, nullptr,
         "station_status_missing"},
        {"StationStatus/Indicators/O2", "StationStatus/StatusWindow/Panel/O2Detailed", PlanetStatus::Unavailable, nullptr,
         "station_status_missing"},
    };
    // Expected labels are looked up by key, so rewording a translation does not break the test.
    auto* texts = Managers::LocalizationManager::instance.Get();
    for (const auto& s : systems) {
        for (const char* path : {s.compact, s.detailed}) {
            Gameplay::PlanetIndicator* indicator = Indicator(path);
            EXPECT_EQ(indicator->status, s.status) << path;
            EXPECT_EQ(indicator->statusImage->gameObject().activeSelf(), s.picture != nullptr) << path;
            if (s.picture) {
                EXPECT_EQ(indicator->statusImage->sprite, s.picture) << path;
            }
            // An unavailable system is dimmed: Water and O2 have a circle alpha of 0.4 here, while
            // Plant, which is progressing, has 1.
            EXPECT_FLOAT_EQ(indicator->circleImage->color.a, s.status == PlanetStatus::Unavailable ? 0.4f : 1.0f) << path;
        }
        // Text is checked on the detailed indicators alone; the compact ones are checked by
        // picture and circle.
        EXPECT_EQ(Indicator(s.detailed)->statusText->text, texts->GetLocalizedTextValue(s.key, "")) << s.detailed;
    }

    // A completed mission that changes a station raises the badge; the indicators open the window.
    quests->CompletedQuest(Quest("ChooseCorrectTool"), [] {});
    // The HUD's handler is called directly with the water station mission, without completing that
    // mission through the quest manager.
    hud->AQuestGotCompleted(Quest("BuildWaterStation"));
    EXPECT_TRUE(status->notification->activeSelf());
    // The tap lands at the centre of the group that holds the three indicators, not on one chosen
    // indicator.
    Tap("StationStatus/Indicators");
    EXPECT_TRUE(status->statusWindow->startedShowing());
    // Opening the window clears the badge. The check means something because the badge was seen
    // active just before the tap.
    EXPECT_FALSE(status->notification->activeSelf());
    Tap("StationStatus/StatusWindow/Panel/Close");
    EXPECT_FALSE(status->statusWindow->startedShowing());
}

}  // namespace
}  // namespace avatar_tests
