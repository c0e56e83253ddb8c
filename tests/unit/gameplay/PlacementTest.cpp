// Placing the flag and the dug greenhouse: the ghost driven by the HUD's joystick inside its
// allowed area, confirmed with the yes button, cancelled with the no button.
#include <gtest/gtest.h>

#include <string>

#include "AvatarRig.h"
#include "core/SaveLoad.h"
#include "engine/graphics/Renderable.h"
#include "engine/ui/Button.h"
#include "engine/physics/Collider.h"
#include "gameplay/Interactive_Station.h"
#include "gameplay/PlacebleObject.h"
#include "missions/QuestSO.h"

namespace avatar_tests {
namespace {

using engine::Vector2;
using engine::Vector3;
using Gameplay::PlacebleObject;

// The flag's area: 8 x 8 around (0, 0, 10), so x in (-4, 4) and z in (6, 14).
constexpr const char* kFlagArea = R"({"name":"PlantFlagArea","transform":{"position":{"x":0,"y":0,"z":10}},"children":[
 {"name":"Bounds","transform":{"scale":{"x":8,"y":1,"z":8}}},{"name":"Glow"}]})";
// The greenhouse's area: 6 wide, 4 deep around (10, 0, 0).
constexpr const char* kGreenhouseArea = R"({"name":"DigGreenhouseArea","transform":{"position":{"x":10,"y":0,"z":0}},
 "children":[{"name":"Bounds","transform":{"scale":{"x":6,"y":1,"z":4}}}]})";
// A ghost with a look of its own.
constexpr const char* kFlagObject = R"({"name":"PlantFlagObject","transform":{"rotation":{"x":0,"y":90,"z":0}},
 "children":[{"name":"Pole","components":[{"type":"Renderable","color":{"r":0.9,"g":0.9,"b":0.9,"a":1}}]},
  {"name":"Canvas-Object","active":false}]})";

class PlacementTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        const auto folder = assetsFolder.Path() / "prefabs/test";
        mission_tests::WriteText(folder / "PlantFlagArea.json", kFlagArea);
        mission_tests::WriteText(folder / "DigGreenhouseArea.json", kGreenhouseArea);
        mission_tests::WriteText(folder / "PlantFlagObject.json", kFlagObject);
        engine::Prefabs::ClearCache();
        placement = world.CreateGameObject("PlacebleObject")->AddComponent<PlacebleObject>();
    }

    const Missions::QuestSO& Quest(const std::string& id) { return *assets.Get<Missions::QuestSO>(id); }

    // A new player on the planet: nothing done; the missions window's start of the flag.
    void StartTheFlag() {
        quests->playerQuests.Clear();
        MakePlanet();
        hud->ShowMissions(false);
        placement->StartPlacing(Quest("PlantFlag"), [this] { ++cancels; });
        Frames(1);
    }

    engine::Button* Yes() { return HudChild("SideButtons/YesNoButtons/Yes")->GetComponent<engine::Button>(); }
    bool YesNoShown() { return HudChild("SideButtons/YesNoButtons")->activeInHierarchy(); }
    engine::GameObject* Ghost() { return placement->objectToPlant.Get(); }
    engine::Color GhostLook() { return Ghost()->GetComponentsInChildren<engine::Renderable>()[0]->color; }

    // Holds the joystick and drags it by an offset for a number of frames, then lets go.
    void Drag(Vector2 offset, int frames) {
        const Vector2 press = ScreenCentre("Controls/JoystickArea");
        touch.TouchAt(0, press);
        Frames(1);
        touch.TouchAt(0, press + offset);
        Frames(frames);
        touch.Lift(0);
        Frames(1);
    }
    void Tap(std::string_view path) {
        touch.TouchAt(3, ScreenCentre(path));
        Frames(1);
        touch.Lift(3);
        Frames(1);
    }

    PlacebleObject* placement = nullptr;
    int cancels = 0;
};

TEST_F(PlacementTest, TheAllowedAreaIsTheAreaPrefabsPlaceAndItsFirstChildsScale) {
    const Gameplay::Boundary area = Gameplay::Boundary::OfArea("prefabs/test/PlantFlagArea");
    EXPECT_EQ(area.center, Vector3(0, 0, 10));
    EXPECT_EQ(area.range, Vector2(8, 8));
    EXPECT_EQ(area.XEdges(), Vector2(-4, 4));
    EXPECT_EQ(area.ZEdges(), Vector2(6, 14));
    const Gameplay::Boundary greenhouse = Gameplay::Boundary::OfArea("prefabs/test/DigGreenhouseArea");
    EXPECT_EQ(greenhouse.XEdges(), Vector2(7, 13));
    EXPECT_EQ(greenhouse.ZEdges(), Vector2(-2, 2));
}

TEST_F(PlacementTest, InsideMeansStrictlyBetweenBothPairsOfEdges) {
    MakePlanet();
    placement->SetupObjectToPlant(Quest("DigGreenhouse"), Gameplay::Boundary::OfArea("prefabs/test/DigGreenhouseArea"),
                                  {10, 0, 0}, nullptr);
    const struct {
        Vector3 at;
        bool inside;
    } cases[] =
        {
            {{10, 0, 0}, true},    {{7.01f, 0, 1.99f}, true}, {{7, 0, 0}, false},
            {{13, 0, 0}, false},   {{10, 0, -2}, false},      {{10, 0, 2}, false},
            {{6.9f, 0, 0}, false}, {{10, 0, 2.5f}, false},    {{12.9f, 5, -1.9f}, true},  // height does not matter
        };
    for (const auto& c : cases) EXPECT_EQ(placement->IsInside(c.at), c.inside) << c.at.x << "," << c.at.z;
}

TEST_F(PlacementTest, TheJoystickDrivesTheGhostAndTheYesButtonFollowsTheArea) {
    StartTheFlag();
    ASSERT_NE(Ghost(), nullptr);
    EXPECT_EQ(hud->ControllingObject(), Managers::ControlObject::Building);
    EXPECT_EQ(mover->joystickType, Managers::JoystickType::FixedLocation);
    EXPECT_TRUE(YesNoShown());
    EXPECT_EQ(LiveCamera(), player->vCamTop());
    EXPECT_NE(world.Find("PlantFlagArea(Clone)"), nullptr);  // the target area shows
    // The ghost starts a unit in front of the robot, outside the area: red, yes off.
    const Vector3 robot = player->transform().position();
    EXPECT_EQ(placement->transform().position(), robot + Vector3(0, 0, 1));
    EXPECT_FALSE(Yes()->interactable);
    EXPECT_EQ(GhostLook(), placement->outsideMaterial);

    // Full deflection forward: 5 units a second along +z; the robot stays where it is.
    Drag({0, 108}, 75);  // 1.25 s: from z 1 to z 7.25, inside
    EXPECT_NEAR(placement->transform().position().z, robot.z + 1 + 5 * 75 * testing_support::kFrame, 0.11f);
    EXPECT_EQ(player->transform().position(), robot);
    EXPECT_TRUE(placement->isGoodPos);
    EXPECT_TRUE(Yes()->interactable);
    EXPECT_TRUE(log.Has("Enter"));
    EXPECT_EQ(GhostLook(), placement->wireframeMaterial);
    // Half deflection to the right for 2 s: x = 5, out of the area.
    Drag({54, 0}, 120);
    EXPECT_NEAR(placement->transform().position().x, robot.x + 2.5f * 120 * testing_support::kFrame, 0.11f);
    EXPECT_FALSE(placement->isGoodPos);
    EXPECT_FALSE(Yes()->interactable);
    EXPECT_TRUE(log.Has("Exit"));
    EXPECT_EQ(GhostLook(), placement->outsideMaterial);
    // A disabled yes does nothing.
    Tap("SideButtons/YesNoButtons/Yes");
    EXPECT_TRUE(placement->active);
    // Letting go stops the ghost.
    const Vector3 stopped = placement->transform().position();
    Frames(20);
    EXPECT_EQ(placement->transform().position(), stopped);
}

TEST_F(PlacementTest, ConfirmingInsideWalksThereAndPlantsTheFlagWhereTheGhostStood) {
    StartTheFlag();
    Drag({0, 108}, 100);  // z 1 -> 9.3
    const Vector3 place = placement->transform().position();
    ASSERT_TRUE(placement->isGoodPos);
    Tap("SideButtons/YesNoButtons/Yes");
    Frames(30);
    EXPECT_TRUE(mover->overrideMove);  // on its way
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("PlantFlag")));
    Frames(150);  // about 1.4 s of walking and the second of work

    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("PlantFlag")));
    EXPECT_LT(Vector3::Distance(player->transform().position(), place), 1.01f);
    engine::GameObject* flag = world.Find("PlantFlagObject(Clone)");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->transform().position(), place);
    EXPECT_EQ(flag->transform().parent(), nullptr);
    EXPECT_NEAR(flag->transform().rotation().eulerAngles().y, 90, 0.01f);  // the template's own rotation
    EXPECT_EQ(flag->GetComponentsInChildren<engine::Renderable>()[0]->color, engine::Color(0.9f, 0.9f, 0.9f, 1));
    EXPECT_EQ(Managers::SaveLoad::gameData.flagLocation, place);
    EXPECT_NE(mission_tests::ReadText(folder.Path() / "gameData.json").find("flagLocation"), std::string::npos);
    EXPECT_TRUE(placement->planted);
    EXPECT_FALSE(placement->active);
    EXPECT_FALSE(YesNoShown());
    EXPECT_EQ(world.Find("PlantFlagArea(Clone)"), nullptr);
    EXPECT_EQ(hud->ControllingObject(), Managers::ControlObject::Player);
    EXPECT_EQ(mover->joystickType, Managers::JoystickType::DynamicLocation);
    EXPECT_NE(LiveCamera(), player->vCamTop());
    EXPECT_TRUE(log.Has("CompletedQuest"));
    EXPECT_EQ(cancels, 0);

    // The next planet start puts the flag back at the stored place.
    engine::Destroy(flag);
    engine::Destroy(&hud->gameObject());
    engine::Destroy(&player->gameObject());
    Frames(1);
    MakePlanet();
    engine::GameObject* again = world.Find("PlantFlagObject(Clone)");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform().position(), place);
}

TEST_F(PlacementTest, CancellingRemovesTheGhostAndGivesTheControlsBack) {
    StartTheFlag();
    Drag({0, 108}, 100);
    Tap("SideButtons/YesNoButtons/No");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(world.Find("PlantFlagObject(Clone)"), nullptr);
    EXPECT_EQ(world.Find("PlantFlagArea(Clone)"), nullptr);
    EXPECT_FALSE(placement->active);
    EXPECT_FALSE(placement->planted);
    EXPECT_FALSE(YesNoShown());
    EXPECT_EQ(hud->ControllingObject(), Managers::ControlObject::Player);
    EXPECT_NE(LiveCamera(), player->vCamTop());
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("PlantFlag")));
    EXPECT_EQ(Managers::SaveLoad::gameData.flagLocation, Vector3(0, 0, 0));
    // The joystick drives the robot again, and the cancel action ran only once.
    const Vector3 robot = player->transform().position();
    Drag({0, 108}, 30);
    EXPECT_GT(Vector3::Distance(player->transform().position(), robot), 1);
    placement->CancelPlantingObject();
    EXPECT_EQ(cancels, 1);
}

TEST_F(PlacementTest, ConfirmingOutsideTheAreaCancels) {
    StartTheFlag();
    placement->PlantObject();  // what yes does once the robot got there, had the ghost left the area
    Frames(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("PlantFlag")));
    EXPECT_EQ(world.Find("PlantFlagObject(Clone)"), nullptr);
}

TEST_F(PlacementTest, TouchingTheJoystickOnTheWayAbandonsTheWalkAndTheRobotDrivesAgain) {
    StartTheFlag();
    Drag({0, 108}, 100);
    Tap("SideButtons/YesNoButtons/Yes");
    Frames(20);
    ASSERT_TRUE(mover->overrideMove);
    Drag({-108, 0}, 10);  // the ghost moves a little; the robot stops where it is
    EXPECT_FALSE(mover->overrideMove);
    const Vector3 stopped = player->transform().position();
    Frames(200);
    EXPECT_EQ(player->transform().position(), stopped);
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("PlantFlag")));
    // Yes again finishes the job.
    Tap("SideButtons/YesNoButtons/Yes");
    Frames(200);
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("PlantFlag")));
}

// The dug greenhouse is itself a station (the greenhouse is built on it): its ghost must not be one.
TEST_F(PlacementTest, AGhostIsNeitherTouchableNorAStationTheObjectPlantedIs) {
    mission_tests::WriteText(assetsFolder.Path() / "prefabs/test/DigGreenhouseObject.json",
                             R"({"name":"DigGreenhouseObject","components":[{"type":"BoxCollider","isTrigger":true},
            {"type":"Interactive_Station","interactionType":1,"stationType":3,"quests":[{"asset":"BuildGreenhouse"}]}],
            "children":[{"name":"Canvas-Object","active":false}]})");
    engine::Prefabs::ClearCache();
    quests->playerQuests.AddDoneQuest(Quest("SearchColony"));
    MakePlanet();
    player->transform().SetPosition({10, 0, -1.5f});
    placement->StartPlacing(Quest("DigGreenhouse"), nullptr);
    Frames(2);
    ASSERT_NE(Ghost(), nullptr);
    EXPECT_FALSE(Ghost()->GetComponent<engine::Collider>()->enabled);
    EXPECT_FALSE(Ghost()->GetComponent<Gameplay::Interactive_Station>()->enabled());
    EXPECT_EQ(Managers::GameManager::instance->GetInteractive(Managers::StationType::Greenhouse), nullptr);
    Drag({0, 108}, 10);
    Tap("SideButtons/YesNoButtons/Yes");
    Frames(120);
    ASSERT_TRUE(quests->playerQuests.IsDone(Quest("DigGreenhouse")));
    engine::GameObject* dug = world.Find("DigGreenhouseObject(Clone)");
    ASSERT_NE(dug, nullptr);
    EXPECT_TRUE(dug->GetComponent<engine::Collider>()->enabled);
    EXPECT_TRUE(dug->GetComponent<Gameplay::Interactive_Station>()->enabled());
    EXPECT_EQ(Managers::GameManager::instance->GetInteractive(Managers::StationType::Greenhouse),
              dug->GetComponent<Gameplay::Interactive_Station>());
}

TEST_F(PlacementTest, DiggingTheGreenhouseStoresItsPlaceAndShowsItsIndicator) {
    MakePlanet();
    ASSERT_TRUE(quests->playerQuests.IsDone(Quest("PlantFlag")));
    quests->playerQuests.AddDoneQuest(Quest("SearchColony"));
    hud->AddToInstantiatedQuests(Missions::QuestID::DigGreenhouse, world.CreateGameObject("GreenhouseAreaMarker"));
    player->transform().SetPosition({10, 0, -1.5f});
    placement->StartPlacing(Quest("DigGreenhouse"), nullptr);
    Frames(1);
    Drag({0, 108}, 10);  // into the area
    ASSERT_TRUE(placement->isGoodPos);
    const Vector3 place = placement->transform().position();
    Tap("SideButtons/YesNoButtons/Yes");
    Frames(120);
    ASSERT_TRUE(quests->playerQuests.IsDone(Quest("DigGreenhouse")));
    engine::GameObject* dug = world.Find("DigGreenhouseObject(Clone)");
    ASSERT_NE(dug, nullptr);
    EXPECT_TRUE(dug->transform().Find("Canvas-Object")->gameObject().activeSelf());
    EXPECT_EQ(Managers::SaveLoad::gameData.greenhouseLocation, place);
    EXPECT_EQ(Managers::SaveLoad::gameData.flagLocation, Vector3(0, 0, 0));
    EXPECT_FALSE(hud->IsInstantiatedQuest(Missions::QuestID::DigGreenhouse));
    Frames(1);
    EXPECT_EQ(world.Find("GreenhouseAreaMarker"), nullptr);
}

}  // namespace
}  // namespace avatar_tests
