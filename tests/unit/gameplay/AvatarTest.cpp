// The avatar's body, colours, cameras, carrying and the search snapshots, through the shipped
// player and planet HUD prefabs.
#include <gtest/gtest.h>

#include "AvatarRig.h"
#include "core/SaveLoad.h"
#include "gameplay/CameraScript.h"
#include "engine/graphics/Renderable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "missions/QuestSO.h"

namespace avatar_tests {
namespace {

using engine::Vector3;

// Puts the player's robot on a simulated planet and checks its painted body, the live camera, what
// it carries and how search areas react to it. AvatarRig supplies the world, player, HUD, quests
// and touch input. The robot tests call MakePlanet to build the scene, act through the player, the
// game manager or a tapped button, then step time and read the result. Saved colours and a mission
// chosen in advance must be set before MakePlanet, because the scene is built from them. The
// smoothing camera test needs no planet and steps a CameraScript by itself.
class AvatarTest : public AvatarRig {
protected:
    // The asset is dereferenced unchecked, so the id must name a loaded quest. Returning a
    // reference lets a test compare quests by address.
    const Missions::QuestSO& Quest(const std::string& id) { return *assets.Get<Missions::QuestSO>(id); }
    // Reads the colour afresh from the current body, so a call after a repaint sees the new one.
    // The part must exist and have a Renderable, as nothing is checked on the way.
    engine::Color PartColor(std::string_view part) {
        return Body().Find(part)->gameObject().GetComponent<engine::Renderable>()->color;
    }
    std::string InteractIcon() { return hud->interactButton->gameObject().GetComponent<engine::Image>()->sprite; }
    // A frame runs between press and lift so that the UI sees both halves of the tap.
    void TapInteractButton() {
        const engine::Vector2 at = ScreenCentre("Controls/InteractButton");
        touch.TouchAt(3, at);
        Frames(1);
        touch.Lift(3);
        Frames(1);
    }
};

TEST_F(AvatarTest, TheSelectedRobotIsBuiltPaintedAndFollowed) {
    // Only the primary colour is saved, so the same build shows both a saved colour and a default
    // one.
    Managers::SaveLoad::gameData.selectedRobotPrimaryColor = R"({"r":0.2,"g":0.9,"b":0.3,"a":1})";
    MakePlanet();
    ASSERT_TRUE(player->IsInit);
    engine::Transform* spawn = &player->RobotSpownPoint->transform();
    ASSERT_EQ(spawn->childCount(), 1);
    EXPECT_EQ(spawn->GetChild(0)->localScale(), Vector3(0.8f, 0.8f, 0.8f));  // outside the base
    EXPECT_EQ(&Body(), spawn->GetChild(0)->Find("Robot"));
    EXPECT_EQ(PartColor("Shell"), engine::Color(0.2f, 0.9f, 0.3f, 1));               // the saved primary
    EXPECT_EQ(PartColor("Trim"), Managers::SaveLoad::gameData.GETSecondaryColor());  // the default secondary
    EXPECT_EQ(PartColor("Wheel"), engine::Color(0.1f, 0.1f, 0.1f, 1));               // unpainted
    EXPECT_EQ(player->GetCarryPoint(), Body().Find("CarrySpawnPoint"));
    EXPECT_EQ(player->vCamPlayer()->Follow(), Body().Find("FollowPoint"));
    EXPECT_EQ(player->vCamPlayer()->LookAt(), Body().Find("FollowPoint"));
    EXPECT_EQ(player->vCamCarry()->LookAt(), Body().Find("FollowPoint"));
    EXPECT_EQ(player->mapIndicator.Get(), &Body().Find("Gui-Player")->gameObject());
    // The picker camera hangs under the body, so replacing the body would take it along unless it
    // is moved out first.
    EXPECT_EQ(player->uiCamTransform->transform().parent(), &Body());

    // False picks the secondary colour: the trim turns yellow while the shell keeps its saved
    // green.
    player->ChangeColor(false, engine::Color(1, 1, 0, 1));
    EXPECT_EQ(PartColor("Trim"), engine::Color(1, 1, 0, 1));
    EXPECT_EQ(PartColor("Shell"), engine::Color(0.2f, 0.9f, 0.3f, 1));

    // Choosing another robot replaces the body at once; the picker camera survives.
    Managers::GameManager::instance->inBase = true;
    // No frame runs before the checks below, so the old body must have left the spawn point by the
    // time this call returns.
    Managers::GameManager::instance->SelectRobot(1);
    ASSERT_EQ(spawn->childCount(), 1);
    EXPECT_EQ(spawn->GetChild(0)->localScale(), Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(player->GetCarryPoint(), spawn->GetChild(0)->Find("Robot/CarrySpawnPoint"));
    EXPECT_TRUE(player->uiCamTransform);
}

TEST_F(AvatarTest, TheCamerasGoFollowToCarryAndBackAndTopWhilePlacing) {
    MakePlanet();
    EXPECT_EQ(LiveCamera(), player->vCamPlayer());
    player->Carry("prefabs/missions/SeedBox", &Quest("DeliverSeeds"));
    Frames(1);
    EXPECT_EQ(LiveCamera(), player->vCamCarry());
    EXPECT_EQ(player->GetCarryPoint()->childCount(), 1);
    EXPECT_TRUE(Managers::GameManager::instance->IsDeliverMission());
    EXPECT_EQ(mover->carryingMagnitude, 1);
    // The carry shot lasts about a second and a half: still live after 1.4 s, back to the follow
    // camera after 1.6 s.
    testing_support::StepSeconds(world, 1.4);
    EXPECT_EQ(LiveCamera(), player->vCamCarry());
    testing_support::StepSeconds(world, 0.2);
    EXPECT_EQ(LiveCamera(), player->vCamPlayer());

    player->ChangeVirtualCam(true);
    EXPECT_EQ(LiveCamera(), player->vCamTop());
    player->ChangeVirtualCam(false);
    EXPECT_EQ(LiveCamera(), player->vCamPlayer());

    // Dropping ends the delivery without giving up the quest, so IsDeliverMission can be false
    // while currentQuest still points at a delivery.
    player->Drop();
    EXPECT_FALSE(player->isCarrying);
    EXPECT_FALSE(Managers::GameManager::instance->IsDeliverMission());
    EXPECT_EQ(Managers::GameManager::instance->currentQuest, &Quest("DeliverSeeds")) << "put down, still current";
    EXPECT_EQ(mover->carryingMagnitude, 0);
}

TEST_F(AvatarTest, ABuildMissionStartsWithTheToolsInHandAndTheCarryShot) {
    // The mission is chosen before the planet exists, so the player has to pick it up while
    // starting; nothing here calls Carry.
    Managers::GameManager::instance->GoToMission(&Quest("BuildWaterStation"));
    MakePlanet();
    engine::Transform* hand = player->GetCarryPoint();
    ASSERT_EQ(hand->childCount(), 1);
    EXPECT_EQ(hand->GetChild(0)->gameObject().name, "ToolsBox(Clone)");
    EXPECT_TRUE(player->isCarrying);
    EXPECT_EQ(LiveCamera(), player->vCamCarry());
    player->FinishedBuilding();
    // The hand is counted only after a frame, which leaves the removal of the tools time to take
    // effect.
    Frames(1);
    EXPECT_EQ(hand->childCount(), 0);
    EXPECT_FALSE(Managers::GameManager::instance->IsBuildMission());
}

TEST_F(AvatarTest, ASearchAreaOffersTheCameraAndItsSnapshotCompletesTheMission) {
    MakePlanet();
    EXPECT_FALSE(hud->interactButton->gameObject().activeSelf());
    engine::GameObject* area = world.CreateGameObject("WaterArea");
    area->tag = "WaterArea";
    // The box is 8 wide around x = 3 and so spans -1 to 7. It reaches the robot while its centre
    // lies towards +x, the direction the robot must face at the end.
    area->transform().SetPosition({3, 0, 0});
    auto* volume = area->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {8, 4, 8};
    Frames(3);
    ASSERT_TRUE(hud->interactButton->gameObject().activeSelf());
    EXPECT_EQ(InteractIcon(), "sprites/icons/action_camera.png");

    // The area is destroyed during the test, which would leave the plain pointer dangling; the Ref
    // turns false instead.
    engine::Ref<engine::GameObject> areaRef = area;
    TapInteractButton();
    EXPECT_TRUE(mover->IsBusy());
    // Brackets the snapshot: after one second the bar is past half and the quest still open, and
    // by 1.6 s the robot is free and the quest done.
    testing_support::StepSeconds(world, 1.0);
    EXPECT_GT(player->progressBar->size, 0.5f);
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("SearchWater")));
    testing_support::StepSeconds(world, 0.6);
    EXPECT_FALSE(mover->IsBusy());
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("SearchWater")));
    EXPECT_NEAR(Vector3::Angle(Body().forward(), {1, 0, 0}), 0, 2.0f);  // it faced the area
    Frames(2);
    EXPECT_FALSE(areaRef);  // the area is gone once the mission is done
}

TEST_F(AvatarTest, LeavingASearchAreaHidesTheButtonAndOtherTagsOfferNothing) {
    MakePlanet();
    engine::GameObject* rock = world.CreateGameObject("Rock");
    rock->tag = "Untagged";
    // The rock is a trigger at the same default place and size as the air area below, so only the
    // tag can explain why one offers the button and the other does not.
    rock->AddComponent<engine::BoxCollider>()->isTrigger = true;
    Frames(3);
    EXPECT_FALSE(hud->interactButton->gameObject().activeSelf());
    engine::GameObject* area = world.CreateGameObject("AirArea");
    area->tag = "AirArea";
    area->AddComponent<engine::BoxCollider>()->isTrigger = true;
    Frames(3);
    EXPECT_TRUE(hud->interactButton->gameObject().activeSelf());
    area->transform().SetPosition({50, 0, 0});
    Frames(3);
    EXPECT_FALSE(hud->interactButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace avatar_tests

namespace avatar_tests {
namespace {

TEST_F(AvatarTest, TheSmoothingCameraClosesInOnItsPointAndShakesForHalfASecond) {
    engine::GameObject* point = world.CreateGameObject("Point");
    point->transform().SetPosition({10, 0, 0});
    // Inside the batch followPoint is assigned before the camera starts, which gives
    // ResetFollowPoint a point to return to.
    world.BeginBatch();
    auto* camera = world.CreateGameObject("Camera")->AddComponent<Gameplay::CameraScript>();
    camera->followPoint = point;
    world.EndBatch();
    testing_support::StepFrames(world, 1, 0.02f);  // one physics step: a fifth of the way (10 × 0.02)
    EXPECT_NEAR(camera->transform().position().x, 2.0f, 1e-4f);
    // Each step leaves four fifths of the remaining distance, so after 150 more steps the gap of 8
    // is far below the tolerance.
    testing_support::StepSeconds(world, 3.0, 0.02f);
    EXPECT_NEAR(camera->transform().position().x, 10.0f, 1e-3f);

    camera->Shake();
    testing_support::StepFrames(world, 2, 0.02f);
    EXPECT_GT(camera->offset.Magnitude(), 0);
    EXPECT_LE(camera->offset.Magnitude(), 0.5f * camera->shakeMagnitude);
    // With the two steps above, 0.54 s have passed since Shake. The offset must be exactly zero,
    // or the camera would stay displaced.
    testing_support::StepSeconds(world, 0.5, 0.02f);
    EXPECT_EQ(camera->offset, engine::Vector3::zero);
    EXPECT_TRUE(log.Has("Start shaking!!"));
    EXPECT_TRUE(log.Has("Finished shaking."));

    engine::GameObject* door = world.CreateGameObject("Door");
    camera->SetNewFollowPoint(door);
    camera->ResetFollowPoint();
    EXPECT_EQ(camera->followPoint.Get(), point);
}

}  // namespace
}  // namespace avatar_tests
