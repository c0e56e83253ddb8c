/*
 * Launches the pad's drone on both sides of a shared game. A press starts it for the local player
 * and sends "Fly" to the other clients, where the handler starts their copy for a player they do
 * not own. Both paths clear canInteract, which the trigger handler tests, so walking into a
 * launched pad does not offer it again.
 */
#include "gameplay/DroneInteractive.h"

#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerManager.h"

MARVOLT_COMPONENT(Gameplay::DroneInteractive)

namespace Gameplay {
namespace {

PlayerManager* LocalPlayer() {
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    return game ? game->GetCurrentPlayer() : nullptr;
}

}  // namespace

void DroneInteractive::AfterStart() {
    networkView = GetComponent<engine::NetworkView>();
    if (networkView) networkView->RegisterRpc("Fly", *this, [this] { Fly(); });
}

void DroneInteractive::OnTriggerEnter(engine::Collider& other) {
    engine::Debug::Log(other.gameObject().name);
    if (!other.gameObject().CompareTag("Player") || !canInteract) return;
    const PlayerManager* robot = other.gameObject().GetComponentInParent<PlayerManager>();
    if (!robot || !robot->IsMine() || robot->playerDrone) return;  // only a local robot without a drone
    EnableBubble(true);
}

void DroneInteractive::OnBubbleClicked() {
    EnableBubble(false);
    canInteract = false;
    engine::Debug::Log("Fly");
    if (Drone) Drone->StartControl(LocalPlayer());
    // The sender is left out because it has launched its own copy above; receiving the call too
    // would start the drone a second time.
    if (networkView) networkView->RPC("Fly", engine::RpcTarget::Others);
}

void DroneInteractive::Fly() {
    canInteract = false;
    engine::Debug::Log("OtherFly");
    if (Drone) Drone->StartControl(OtherPlayer());
    gameObject().SetActive(false);
}

PlayerManager* DroneInteractive::OtherPlayer() const {
    // Takes the first player this client does not own, which identifies the partner as long as the
    // room holds two players.
    for (PlayerManager* player : gameObject().world().FindObjectsOfType<PlayerManager>())
        if (!player->IsMine()) return player;
    return nullptr;
}

}  // namespace Gameplay
