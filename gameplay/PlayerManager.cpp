/*
 * Keeps one avatar's body, paint, cameras, hands and timed work in step, on its owner's device and
 * on the partner's. Awake collects the mover, the cameras and the network view, which Start needs
 * to publish the properties and to call ChangeRobot for the body. Whatever is carried hangs under
 * that body, so a body has to exist first. Trigger volumes lead through CheckTriggers to a HUD
 * button, whose click runs DoSearchMission and then ProgressWait, which calls the completion step
 * when the bar is full.
 */
#include "gameplay/PlayerManager.h"

#include <vector>

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "dialogue/DialogueSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/Prefabs.h"
#include "engine/graphics/Renderable.h"
#include "engine/log/Debug.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/netsync/NetworkView.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "gameplay/DroneController.h"
#include "gameplay/Interactive.h"
#include "gameplay/TotalCharge.h"
#include "inventory/RobotList.h"
#include "inventory/RobotSO.h"
#include "missions/QuestID.h"
#include "missions/QuestLevel.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"
#include "ui/hud/CanvasManager.h"
#include "ui/hud/GameCanvasManager.h"

MARVOLT_COMPONENT(Gameplay::PlayerManager)
MARVOLT_METHODS(Gameplay::PlayerManager, FinishedBuilding, Drop, ReturnToBase, CheckOtherInteractives)

namespace Gameplay {
namespace {

using Missions::QuestID;
using Missions::QuestLevel;

// Looked up anew on each call, as is the HUD below, and possibly null, so callers test the result
// before using it.
Managers::GameManager* Game() { return Managers::GameManager::instance.Get(); }
Managers::CanvasManager* Hud() { return Managers::CanvasManager::instance.Get(); }

void HideInteractButton() {
    if (Hud()) Hud()->ShowInteractButton(false, nullptr, Managers::ActionType::Collect);
}

// Ties the tag of a volume to the mission and level that a snapshot taken there completes.
struct SearchArea {
    const char* tag;
    QuestID mission;
    QuestLevel level;
};
// CheckTriggers and OnTriggerExit both walk this table, so a new area needs just a row here to get
// its button shown and hidden.
constexpr SearchArea kSearchAreas[] = {
    {"NewColonyArea", QuestID::SearchColony, QuestLevel::One},
    {"WaterArea", QuestID::SearchWater, QuestLevel::Two},
    {"ScanWaterArea", QuestID::ScanWaterArea, QuestLevel::Three},
    {"AirArea", QuestID::SearchAir, QuestLevel::Four},
};
constexpr const char* kChargeStationTag = "ChargeStation";

engine::VirtualCamera* CameraOf(engine::Transform& root, std::string_view child) {
    // Gives null both when the child is missing and when it has no camera, which is why the camera
    // refs are tested wherever they are switched.
    engine::Transform* found = root.Find(child);
    return found ? found->gameObject().GetComponent<engine::VirtualCamera>() : nullptr;
}

void DestroyChildren(engine::Transform& parent) {
    // The children are copied first, because detaching one changes the very list that the loop
    // would be walking.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : parent.children()) children.push_back(&child->gameObject());
    for (engine::GameObject* child : children) {
        child->transform().SetParent(nullptr, false);  // gone from the hierarchy now, destroyed at the frame's end
        engine::Destroy(child);
    }
}

}  // namespace

void PlayerManager::Awake() {
    playerMover_ = GetComponent<Gameplay::PlayerMover>();
    // Turns seconds for a full battery into percent per second: the default of 15 gives about 6.7.
    // chargeSeconds must be above 0.
    if (playerMover_) playerMover_->SetChargeRate(100.0f / chargeSeconds);
    if (engine::Transform* picker = transform().Find("PickerCamera")) {
        // The picker's pose is noted before ChangeRobot moves the camera under a robot; the noted
        // angles are the base for each later body.
        uiCamTransform = &picker->gameObject();
        uiCamEulers = picker->localRotation().eulerAngles();
        uiCamPos = picker->localPosition();
    }
    if (engine::Canvas* canvas = ProgressCanvas()) canvas->SetEnabled(false);  // shown only while working
    vCamPlayer_ = CameraOf(transform(), "vCam-Player");
    vCamCarry_ = CameraOf(transform(), "vCam-Carry");
    vCamTop_ = CameraOf(transform(), "vCam-Top");
    networkView_ = GetComponent<engine::NetworkView>();
    // An avatar without a network view is a single-player one; IsMine reports true for it, and it
    // registers itself straight away.
    if (!networkView_) {
        if (Game()) Game()->SetCurrentPlayer(this);
        return;
    }
    // The partner's avatar runs this code too, but must not replace the local one as the current
    // player, nor switch on its follow camera.
    if (networkView_->IsMine() && Game()) Game()->SetCurrentPlayer(this);
    if (vCamPlayer_) vCamPlayer_->gameObject().SetActive(networkView_->IsMine());
}

void PlayerManager::Start() {
    const Inventory::RobotSO* robot = Game() ? Game()->GetSelectedRobot() : nullptr;
    if (networkView_ && networkView_->IsMine()) PublishProperties();
    // IsInit is already true if ChangeRobot built a body before Start; that body is then kept.
    if (!IsInit) {
        // The selected robot comes from this device's game manager, so the partner's avatar takes
        // its robot from its owner's room properties instead.
        if (!IsMine()) robot = RobotOfOwner();
        ChangeRobot(robot);
    }
    // Comes after ChangeRobot because the carry point is part of the body built there.
    TakeInHandAtStart();
}

bool PlayerManager::IsMine() const { return !networkView_ || networkView_->IsMine(); }

// Searches the children only when Awake found no mover on this object, and keeps the result for
// later calls.
Gameplay::PlayerMover* PlayerManager::PlayerMover() {
    if (!playerMover_) playerMover_ = gameObject().GetComponentInChildren<Gameplay::PlayerMover>(true);
    return playerMover_.Get();
}

bool PlayerManager::InBase() const { return Game() && Game()->inBase; }

// --- online properties ---------------------------------------------------------------------

void PlayerManager::PublishProperties() {
    const Managers::GameData& save = Managers::SaveLoad::gameData;
    // RobotOfOwner and SavedColors read these three keys on the partner's device, so a key renamed
    // here must be renamed there as well.
    PlayerProperties["Robot"] = engine::NetValue(save.selectedRobotIndex);
    PlayerProperties["PrimaryColor"] = engine::NetValue(save.GetPrimaryColorJson());
    PlayerProperties["SecondaryColor"] = engine::NetValue(save.GetSecondaryColorJson());
    engine::NetworkSession::Of(engine::World::Current()).Client().SetLocalPlayerProperties(PlayerProperties);
}

const Inventory::RobotSO* PlayerManager::RobotOfOwner() const {
    const engine::RoomPlayer* owner = networkView_ ? networkView_->Owner() : nullptr;
    const Inventory::RobotList* robots = Game() ? Game()->robots.Get() : nullptr;
    if (!owner || !robots) return nullptr;
    const auto it = owner->properties.find("Robot");
    // A missing property and one that is not an integer both end as no index, which gives a null
    // robot and leaves the avatar without a new body.
    const std::optional<int> index = it == owner->properties.end() ? std::nullopt : it->second.AsInt();
    return index ? robots->GetRobot(*index) : nullptr;
}

// --- body and paint ------------------------------------------------------------------------

void PlayerManager::ChangeRobot(const Inventory::RobotSO* robot) {
    if (!robot) return;
    if (!RobotSpownPoint) {
        engine::Debug::LogError("The avatar has no RobotSpownPoint; the robot is not built");
        return;
    }
    if (uiCamTransform) uiCamTransform->transform().SetParent(&transform(), false);  // survives the old body
    DestroyChildren(RobotSpownPoint->transform());
    engine::GameObject* body = engine::Instantiate(robot->body, &RobotSpownPoint->transform());
    if (!body) return;
    const float scale = InBase() ? 1.2f : 0.8f;
    body->transform().SetLocalScale({scale, scale, scale});
    // The mover must know the new body before SavedColors runs, because Paint reaches the body
    // through the mover.
    if (Gameplay::PlayerMover* mover = PlayerMover()) mover->SetUpRobot(body);
    // Set only once a body exists, so a failed build before Start is tried again there.
    IsInit = true;
    SavedColors(*robot);
    // The rest wires the picker camera, the camera targets and the map marker, which only the
    // local avatar uses.
    if (!IsMine()) return;
    engine::Transform* robotPart = body->transform().Find("Robot");
    if (uiCamTransform && robotPart) {
        engine::Transform& picker = uiCamTransform->transform();
        picker.SetParent(robotPart, false);
        // The turn of the body's first child is added to the noted camera angles: (10, 180, 0) and
        // (0, 90, 0) give (10, 270, 0).
        const engine::Vector3 firstChildEulers = body->transform().childCount() > 0
                                                     ? body->transform().GetChild(0)->localRotation().eulerAngles()
                                                     : engine::Vector3::zero;
        picker.SetLocalRotation(engine::Quaternion::Euler(uiCamEulers + firstChildEulers));
        picker.SetLocalPosition(robot->pickCameraPosition);
    }
    if (engine::Transform* follow = body->transform().Find("Robot/FollowPoint"))
        for (engine::VirtualCamera* camera : {vCamPlayer_.Get(), vCamCarry_.Get()})  // the close shot faces the robot
            if (camera) {
                camera->SetFollow(follow);
                camera->SetLookAt(follow);
            }
    if (engine::Transform* marker = body->transform().Find("Robot/Gui-Player")) mapIndicator = &marker->gameObject();
}

void PlayerManager::SavedColors(const Inventory::RobotSO& robot) {
    // The robot's own paints are the fallback for a partner whose colours are missing or cannot be
    // read.
    m_PrimaryMat = robot.primaryMat;
    m_SecondaryMat = robot.secondaryMat;
    // IsMine can be false only when a network view exists, so the other branch may call Owner on
    // it without a test.
    if (IsMine()) {
        m_PrimaryMat = Managers::SaveLoad::gameData.GETPrimaryColor();
        m_SecondaryMat = Managers::SaveLoad::gameData.GETSecondaryColor();
    } else if (const engine::RoomPlayer* owner = networkView_->Owner()) {
        const auto primary = owner->properties.find("PrimaryColor");
        const auto secondary = owner->properties.find("SecondaryColor");
        // Both colours are parsed into temporaries and taken over together, so one published
        // colour is not mixed with one default.
        engine::Color p, s;
        if (primary != owner->properties.end() && secondary != owner->properties.end() && primary->second.AsString() &&
            secondary->second.AsString() && engine::FromJsonText(*primary->second.AsString(), p) &&
            engine::FromJsonText(*secondary->second.AsString(), s)) {
            m_PrimaryMat = p;
            m_SecondaryMat = s;
        }
    }
    Paint(1, m_PrimaryMat);
    Paint(2, m_SecondaryMat);
}

void PlayerManager::Paint(int slot, engine::Color color) {
    // Without a body there is nothing to paint, but the colours stay stored in the two members.
    engine::Transform* body = PlayerMover() ? PlayerMover()->body() : nullptr;
    if (!body) return;
    for (engine::Renderable* part : body->gameObject().GetComponentsInChildren<engine::Renderable>(true))
        if (static_cast<int>(part->paintSlot) == slot) part->color = color;
}

// Stores and shows the colour on this avatar only; neither the save data nor the published
// properties change here.
void PlayerManager::ChangeColor(bool isPrimary, engine::Color color) {
    (isPrimary ? m_PrimaryMat : m_SecondaryMat) = color;
    Paint(isPrimary ? 1 : 2, color);
}

// --- carrying ------------------------------------------------------------------------------

engine::Transform* PlayerManager::GetCarryPoint() const {
    // The first child is the current body, because ChangeRobot detaches the old children before it
    // adds the new one.
    if (!RobotSpownPoint || RobotSpownPoint->transform().childCount() == 0) return nullptr;
    return RobotSpownPoint->transform().GetChild(0)->Find("Robot/CarrySpawnPoint");
}

void PlayerManager::HoldInHand(engine::GameObject& object) {
    engine::Transform* hand = GetCarryPoint();
    if (!hand) {
        engine::Debug::LogError("The robot has no carry point; the object stays where it is");
        return;
    }
    object.transform().SetParent(hand, false);
    // The local position and rotation are reset so that the object sits exactly on the carry
    // point; its scale is left alone.
    object.transform().SetLocalPosition(engine::Vector3::zero);
    object.transform().SetLocalRotation(engine::Quaternion::identity);
}

void PlayerManager::TakeInHandAtStart() {
    Managers::GameManager* game = Game();
    Managers::QuestsManager* quests = game ? game->GetQuestsManager() : nullptr;
    if (!quests || !(game->IsBuildMission() || game->IsDeliverMission())) return;
    engine::Transform* hand = GetCarryPoint();
    // If both missions are reported at once, the build mission wins and the tools box is taken.
    engine::GameObject* box = engine::Instantiate(game->IsBuildMission() ? quests->toolsBox : quests->seedBox, hand);
    if (!box) return;
    HoldInHand(*box);
    isCarrying = true;
    if (PlayerMover()) PlayerMover()->carryingMagnitude = 1;
    StartRoutine(CarryShot());
}

void PlayerManager::Carry(const std::string& prefab, const Missions::QuestSO* currentQuest) {
    Managers::AudioManager::PlayCue(Managers::SFXType::MoveObject);
    if (engine::GameObject* box = engine::Instantiate(prefab, GetCarryPoint())) HoldInHand(*box);
    isCarrying = true;
    if (Game()) {
        Game()->currentQuest = currentQuest;
        // Marks the delivery as running until Drop clears the mark.
        Game()->SetDeliverMission(true);
    }
    if (PlayerMover()) PlayerMover()->carryingMagnitude = 1;
    if (Managers::CanvasManager* hud = Hud())
        hud->ShowInteractButton(
            true, [hud] { hud->CancelDeliveryMission(); }, Managers::ActionType::Busy);
    StartRoutine(CarryShot());
}

// Unlike Carry it sets no mission, button or close shot, so it also suits the partner's avatar,
// for which PlayerBox calls it.
void PlayerManager::OnlineCarry(engine::GameObject& box) {
    Managers::AudioManager::PlayCue(Managers::SFXType::MoveObject);
    HoldInHand(box);
    isCarrying = true;
    if (Gameplay::PlayerMover* mover = PlayerMover()) {
        mover->carryingMagnitude = 1;
        mover->PickUpAnimation();
    }
}

void PlayerManager::Drop() {
    if (Gameplay::PlayerMover* mover = PlayerMover()) mover->InsertFuseAnimation();
    Managers::AudioManager::PlayCue(Managers::SFXType::MoveObject);
    // The carried object is still under the hand after this; PlayerBox, for one, passes it on to
    // the station afterwards.
    isCarrying = false;
    if (Game()) Game()->SetDeliverMission(false);
    if (PlayerMover()) PlayerMover()->carryingMagnitude = 0;
}

void PlayerManager::FinishedBuilding() {
    if (Game()) Game()->ResestCurrentQuest();
    HideInteractButton();
    // Destroys everything under the hand, where Drop leaves it, so an object that is still needed
    // must be moved away first.
    if (engine::Transform* hand = GetCarryPoint()) DestroyChildren(*hand);
    isCarrying = false;
    if (Gameplay::PlayerMover* mover = PlayerMover()) mover->SetHammering(false);
}

engine::Routine PlayerManager::CarryShot() {
    // The partner's avatar starts 0.1 s late, so its shot runs from about 0.1 s to 1.6 s.
    if (!IsMine()) co_await engine::Wait(0.1);
    if (vCamCarry_) vCamCarry_->gameObject().SetActive(true);
    co_await engine::Wait(kCarryShotSeconds);
    // Tested again because the camera may have gone during the wait.
    if (vCamCarry_) vCamCarry_->gameObject().SetActive(false);
}

void PlayerManager::ChangeVirtualCam(bool toTop) {
    if (vCamTop_) vCamTop_->gameObject().SetActive(toTop);
}

// --- progress and snapshots ----------------------------------------------------------------

void PlayerManager::DoProgressAction(engine::Vector3 position, float pTime, std::function<void()> action) {
    // The routine holds its own copies of the position and the action, so the caller may return
    // long before the bar is full.
    StartRoutine(ProgressWait(pTime, position, std::move(action)));
}

engine::Routine PlayerManager::ProgressWait(float pTime, engine::Vector3 position, std::function<void()> action) {
    Gameplay::PlayerMover* mover = PlayerMover();
    if (mover) mover->PlayerBusy(true, position);
    engine::Canvas* canvas = ProgressCanvas();
    if (canvas) canvas->SetEnabled(true);
    // With a pTime of 1.5 and a fixed step of 0.02 s this takes about 75 steps, and the bar is set
    // to 1 after the loop. A pTime of 0 skips the loop, so nothing is divided by zero and the
    // action runs at once.
    for (float t = 0; t < pTime; t += engine::Time::fixedDeltaTime()) {
        if (progressBar) progressBar->size = t / pTime;
        co_await engine::NextFixedStep();
        if (Game() && Game()->energyDepleted) co_return;  // the out-of-charge flow takes over
    }
    if (progressBar) progressBar->size = 1;
    if (canvas) canvas->SetEnabled(false);
    if (mover) mover->PlayerBusy(false);
    // Runs last, when the bar is hidden and the robot is free again, so the action can start new
    // work of its own.
    if (action) action();
}

engine::Canvas* PlayerManager::ProgressCanvas() const {
    // A missing bar, parent or canvas gives null, and the work then runs its full time without a
    // canvas to show.
    engine::Transform* parent = progressBar ? progressBar->transform().parent() : nullptr;
    return parent ? parent->gameObject().GetComponent<engine::Canvas>() : nullptr;
}

void PlayerManager::TakeSnapShot(engine::Vector3 position) {
    // Only the planet HUD can flash; with another HUD, or none, the cast gives null and nothing
    // happens. The position plays no part.
    if (auto* planet = dynamic_cast<Managers::GameCanvasManager*>(Hud())) planet->StartCameraFlash(0.2f);
}

void PlayerManager::DoSearchMission(engine::GameObject& volume, QuestID mission, QuestLevel level) {
    // The volume may disappear while the bar runs, so the callbacks hold a Ref and not the
    // reference.
    engine::Ref<engine::GameObject> area = &volume;
    TakeSnapShot(volume.transform().position());
    DoProgressAction(volume.transform().position(), kSnapshotSeconds, [area, mission, level] {
        Managers::QuestsManager* quests = Game() ? Game()->GetQuestsManager() : nullptr;
        const Missions::QuestSO* quest = quests ? quests->GetQuest(mission, level) : nullptr;
        if (!quest) {
            engine::Debug::LogErrorf("The search mission {} is not in the catalogue", ToString(mission));
            return;
        }
        // The area is removed only when CompletedQuest calls back; until then, and when the quest
        // was not found, it stays in the scene.
        quests->CompletedQuest(*quest, [area] {
            if (area) engine::Destroy(area.Get());
        });
    });
}

void PlayerManager::CheckTriggers(engine::Collider& collider) {
    for (const SearchArea& search : kSearchAreas) {
        if (!collider.gameObject().CompareTag(search.tag)) continue;
        if (!Hud()) return;
        // The button may be pressed after the volume is gone; the handler then does nothing.
        engine::Ref<engine::GameObject> volume = &collider.gameObject();
        const QuestID mission = search.mission;
        const QuestLevel level = search.level;
        Hud()->ShowInteractButton(
            true,
            [this, volume, mission, level] {
                if (volume) DoSearchMission(*volume.Get(), mission, level);
            },
            Managers::ActionType::Camera);
        return;
    }
}

void PlayerManager::CheckOtherInteractives() {
    // A robot at work gets no new offer on top of its running progress bar.
    if (PlayerMover() && PlayerMover()->IsBusy()) return;
    const engine::Vector3 origin = transform().position();
    // Entering a volume is reported once, so a robot already standing in one needs this fresh
    // query. The capsule reaches from 1 above to 1 below the avatar's origin, with a radius of
    // 0.25.
    for (engine::Collider* collider :
         engine::Physics::OverlapCapsule(origin + engine::Vector3::up, origin - engine::Vector3::up, 0.25f)) {
        // The avatar's own colliders lie inside the capsule too and are passed over.
        if (&collider->gameObject() == &gameObject() || collider->transform().IsChildOf(transform())) continue;
        Interactive* interactive = collider->gameObject().GetComponent<Interactive>();
        if (!interactive) {
            // A search area does not end the loop, so an Interactive found after it can still show
            // its bubble.
            CheckTriggers(*collider);
            continue;
        }
        // A rover hint gets no bubble here, yet it ends the search like any other Interactive.
        if (!interactive->IsRoverHint()) interactive->EnableBubble(true);
        return;
    }
}

// --- trigger volumes -----------------------------------------------------------------------

void PlayerManager::OnTriggerEnter(engine::Collider& other) {
    if (InBase()) return;
    // Notes the battery level on arrival, which OnTriggerExit subtracts from the level on leaving.
    if (other.gameObject().CompareTag(kChargeStationTag) && Hud()) chargeLvlStart = Hud()->EnergyPercentage();
    CheckTriggers(other);
}

void PlayerManager::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kChargeStationTag)) return;
    // A start of 0 counts as not yet read, as when there was no HUD on entry, and is read again on
    // each call until it is above 0.
    if (chargeLvlStart == 0 && Hud()) chargeLvlStart = Hud()->EnergyPercentage();
    if (Gameplay::PlayerMover* mover = PlayerMover()) mover->Consuming(ConsumingType::Charge);
}

void PlayerManager::OnTriggerExit(engine::Collider& other) {
    if (InBase()) return;
    if (other.gameObject().CompareTag(kChargeStationTag)) {
        TotalCharge total;
        total.beginningChargePercentage = chargeLvlStart;
        // Arriving at 20 and leaving at 85 logs a change of 65. Without a HUD the start value is
        // used again, so the change is 0.
        total.endChargePercentage = Hud() ? Hud()->EnergyPercentage() : chargeLvlStart;
        total.percentageChange = total.endChargePercentage - total.beginningChargePercentage;
        Api::API_Handler::LogActionObj("BatteryCharge", total);
        return;
    }
    // Leaving a search area withdraws the Camera button that CheckTriggers offered on entry.
    for (const SearchArea& search : kSearchAreas)
        if (other.gameObject().CompareTag(search.tag)) HideInteractButton();
}

// --- the end of an outing ------------------------------------------------------------------

void PlayerManager::EnergyDepleted() {
    isDead = true;
    if (Hud())
        if (Dialogues::DialogueSystem* box = Hud()->GetDialogueSystem()) box->SetDialogue(outOfChargeDialogue);
    // Withdraws a button still offered by a search area or a delivery, even when there is no
    // dialogue system to show the message.
    HideInteractButton();
}

void PlayerManager::ReturnToBase() {
    if (Game()) Game()->ReturnToBase();
}

DroneController* PlayerManager::GetDrone() const {
    // Null until a drone has been set, or when it is gone, so callers such as PlayerBox test the
    // result.
    DroneController* drone = playerDrone.Get();
    engine::Debug::Log("GetDrone" + (drone ? drone->gameObject().name : std::string()));
    return drone;
}

void PlayerManager::SetDrone(DroneController* drone) { playerDrone = drone; }

}  // namespace Gameplay
