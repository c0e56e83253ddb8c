/*
 * Takes a box through two phases, filling and carrying, with isFull deciding what a click on its
 * bubble does. While it is not full, a click asks the local robot's drone to drop its item, and
 * the drone's callback leads through Drop to CheckCompleted, which sets isFull. Once it is full, a
 * click puts the box in the robot's hands, and entering the goal volume offers the button that
 * ends in PutIntoStation. Taking and placing are each followed by a remote call, which the
 * partner's copy replays on its avatar of this player.
 */
#include "gameplay/PlayerBox.h"

#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "gameplay/DroneController.h"
#include "gameplay/PlayerManager.h"
#include "multiplayer/OnlineLevel.h"
#include "multiplayer/OnlineLevelManager.h"
#include "multiplayer/levels/Level4PowerStation.h"

MARVOLT_COMPONENT(Gameplay::PlayerBox)

namespace Gameplay {
namespace {

DroneController* DroneOf(const engine::Collider& other) {
    // The tag is tested on the collider's object, while the controller may sit on a parent of it.
    return other.CompareTag("Drone") ? other.gameObject().GetComponentInParent<DroneController>() : nullptr;
}

bool IsLocalRobot(const engine::Collider& other) {
    if (!other.CompareTag("Player")) return false;
    const engine::NetworkView* view = other.gameObject().GetComponent<engine::NetworkView>();
    return view && view->IsMine();
}

}  // namespace

void PlayerBox::Start() {
    // An active slot counts as filled, so hiding them all makes FilledSlots start at 0.
    for (const engine::Ref<engine::GameObject>& slot : dropLocations)
        if (slot) slot->SetActive(false);
    if (Gameplay::Arrow* arrow = Arrow.Get()) {
        arrow->TriggerEnter = [this](engine::Collider& other) {
            const DroneController* drone = DroneOf(other);
            // The bubble opens only for this device's own drone with an item in hand; the exit
            // handler closes it for whichever drone leaves.
            if (drone && drone->isCarrying && drone->IsMine()) EnableBubble(true);
        };
        arrow->TriggerExit = [this](engine::Collider& other) {
            if (DroneOf(other)) EnableBubble(false);
        };
    }
    AfterStart();
}

void PlayerBox::AfterStart() {
    engine::NetworkView* view = networkView.Get();
    if (!view) return engine::Debug::LogError(gameObject().name + ": the box has no network view; the partner will not see it");
    view->RegisterRpc("DropItem", *this, [] {});
    view->RegisterRpc("Carry", *this, [this] { OtherCarry(); });
    view->RegisterRpc("DropBox", *this, [this] { OtherDropBox(); });
}

void PlayerBox::OnTriggerEnter(engine::Collider& other) {
    engine::Debug::Log(other.gameObject().tag);
    if (IsLocalRobot(other) && isFull) return EnableBubble(true);
    const PlayerManager* robot = Managers::OnlineLevelManager::MyPlayerInLevel();
    // The robot's flag alone is not enough, since it may be carrying something else; carriedBy
    // ties the offer to this box and this player.
    if (other.CompareTag("Goal") && robot && robot->isCarrying && carriedBy == kByMe && targetStation)
        targetStation->ShowInteractButton(
            true,
            [self = engine::Ref<PlayerBox>(this)] {
                // The click comes later than this call, so the handler holds a Ref and tests it in
                // case the box is gone by then.
                if (self) self->PutIntoStation();
            },
            Managers::ActionType::Place);
}

void PlayerBox::PutIntoStation() {
    // The robot's Drop resets its carrying state but leaves the box under the hand, so the station
    // is given the object next.
    if (PlayerManager* robot = Managers::OnlineLevelManager::MyPlayerInLevel()) robot->Drop();
    if (Level4PowerStation* station = targetStation.Get()) {
        station->Drop(&gameObject());
        station->ShowQuestIndicator(false);
        station->ShowInteractButton(false, nullptr, Managers::ActionType::Collect);
    }
    engine::Debug::Log("DropBox");
    if (networkView) networkView->RPC("DropBox", engine::RpcTarget::Others);
}

void PlayerBox::OnBubbleClicked() {
    Interactive::OnBubbleClicked();
    PlayerManager* robot = Managers::OnlineLevelManager::MyPlayerInLevel();
    if (!robot) return engine::Debug::LogError(gameObject().name + ": no local robot at the box");
    if (!isFull) {
        DroneController* drone = robot->GetDrone();
        if (!drone || !drone->isCarrying) return;
        engine::Ref<DroneController> from = drone;
        drone->Drop(
            &gameObject(),
            [self = engine::Ref<PlayerBox>(this), from] {
                if (!self || !from) return;
                // The item is asked of the drone only inside the callback, when the drop has come
                // through, and the partner is told after the slot is filled.
                self->Drop(from->GetCarriedObj());
                if (self->networkView) self->networkView->RPC("DropItem", engine::RpcTarget::Others);
            },
            nullptr);
        return;
    }
    const Managers::GameManager* game = Managers::GameManager::instance.Get();
    if (game && game->IsDeliverMission()) return;
    robot->OnlineCarry(gameObject());
    carriedBy = kByMe;
    canInteract = false;
    if (targetStation) targetStation->ShowQuestIndicator(true);
    if (networkView) networkView->RPC("Carry", engine::RpcTarget::Others);
}

void PlayerBox::OtherCarry() {
    if (PlayerManager* robot = Managers::OnlineLevelManager::OtherPlayerInLevel()) robot->OnlineCarry(gameObject());
    else engine::Debug::LogWarning(gameObject().name + ": the partner took the box before its robot was found");
    // Set even when the partner's robot was not found, so the goal check on this device does not
    // offer the box here.
    carriedBy = kByOther;
    canInteract = false;
}

void PlayerBox::OtherDropBox() {
    // Mirrors PutIntoStation for the partner's robot, without touching the button or the quest
    // indicator of this device.
    if (PlayerManager* robot = Managers::OnlineLevelManager::OtherPlayerInLevel()) robot->Drop();
    if (targetStation) targetStation->Drop(&gameObject());
}

void PlayerBox::Drop(engine::GameObject* item) {
    engine::GameObject* slot = nullptr;
    for (const engine::Ref<engine::GameObject>& candidate : dropLocations)
        if (candidate && !candidate->activeSelf()) {
            slot = candidate.Get();
            break;
        }
    // With every slot taken, the first one is reused; it is already active, so the number of
    // filled slots stays the same.
    if (!slot && !dropLocations.empty()) slot = dropLocations.front().Get();
    if (slot) slot->SetActive(true);
    // The item is hidden, not destroyed; the slot's own object stands for it from now on.
    if (item) item->SetActive(false);
    CheckCompleted();
}

int PlayerBox::FilledSlots() const {
    int filled = 0;
    for (const engine::Ref<engine::GameObject>& slot : dropLocations)
        if (slot && slot->activeSelf()) ++filled;
    return filled;
}

int PlayerBox::TotalDeliverCount() const {
    const Managers::OnlineLevel* level = onlineLevel.Get();
    const Missions::OnlineQuestSo* quest = level ? level->onlineQuest.Get() : nullptr;
    return quest ? quest->TotalDeliverCount : 0;
}

void PlayerBox::CheckCompleted() {
    // With a TotalDeliverCount of 3, two filled slots give false and the third gives true.
    isFull = FilledSlots() == TotalDeliverCount();
    if (!isFull) return;
    if (PlayerManager* robot = Managers::OnlineLevelManager::MyPlayerInLevel())
        if (DroneController* drone = robot->GetDrone()) drone->BackToPlayer();
    if (myBox)
        if (auto* animator = myBox->GetComponent<engine::Animator>()) animator->SetTrigger("Close");
}

void PlayerBox::ShowQuestIndicator(bool show) {
    if (engine::Transform* marker = transform().Find("Canvas-Object")) marker->gameObject().SetActive(show);
}

}  // namespace Gameplay
