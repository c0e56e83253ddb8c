/*
 * Lets the local robot's drone find and lift an item. AfterStart hooks the bubble to the Arrow's
 * trigger instead of the item's own, and a press looks up the drone through the level manager and
 * the local robot. The item counts as taken only when the drone runs the callback handed to
 * OnlineCarry.
 */
#include "multiplayer/levels/Level4Interactive.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "gameplay/DroneController.h"
#include "gameplay/PlayerBox.h"
#include "gameplay/PlayerManager.h"
#include "multiplayer/OnlineLevelManager.h"

MARVOLT_COMPONENT(Gameplay::Level4Interactive)

namespace Gameplay {
namespace {

DroneController* LocalDroneOf(const engine::Collider& other) {
    if (!other.CompareTag("Drone")) return nullptr;
    // The controller may sit above the collider that was hit, so the parents are searched too. The
    // partner's drone gives null and so raises no bubble here.
    DroneController* drone = other.gameObject().GetComponentInParent<DroneController>();
    return drone && drone->IsMine() ? drone : nullptr;
}

}  // namespace

void Level4Interactive::AfterStart() {
    Gameplay::Arrow* arrow = Arrow.Get();
    if (!arrow) return engine::Debug::LogError(gameObject().name + ": an item without its Arrow cannot be found by a drone");
    arrow->TriggerEnter = [this](engine::Collider& other) {
        if (canInteract && LocalDroneOf(other)) EnableBubble(true);
    };
    arrow->TriggerExit = [this](engine::Collider& other) {
        // Unlike entering, leaving does not ask canInteract, so the bubble is also hidden for an
        // item that has been taken.
        if (LocalDroneOf(other)) EnableBubble(false);
    };
}

void Level4Interactive::OnBubbleClicked() {
    Interactive::OnBubbleClicked();
    Managers::OnlineLevelManager* level = Managers::OnlineLevelManager::ins.Get();
    PlayerManager* robot = level ? level->GetMyPlayer() : nullptr;
    DroneController* drone = robot ? robot->GetDrone() : nullptr;
    if (!drone) return engine::Debug::LogError(gameObject().name + ": no drone of the local robot to take the item");
    // A drone that is already loaded leaves the item as it was, so this must come before the Arrow
    // is switched off.
    if (drone->isCarrying) return;
    if (Arrow) Arrow->gameObject().SetActive(false);
    // The Ref covers an item destroyed before the drone calls back. Until that call, carriedBy and
    // canInteract keep their old values.
    drone->OnlineCarry(&gameObject(), [self = engine::Ref<Level4Interactive>(this)] {
        if (!self) return;
        self->carriedBy = "Me";
        self->canInteract = false;
        if (self->manager) self->manager->ShowQuestIndicator(true);
    });
}

}  // namespace Gameplay
