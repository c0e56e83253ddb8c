/*
 * Handles a fuse's pickup, carrying and placing on one client, and mirrors the same steps for the
 * partner's robot. A bubble press makes the local robot carry the fuse and sends "Carry"; pressing
 * the button in the "Goal" volume runs Place, which sends "Drop". On the partner's client those
 * two calls run Carry and Drop, which act on OtherPlayerInLevel instead of MyPlayerInLevel. The
 * steps share carriedBy and canInteract: both are set at pickup and not reset afterwards, so a
 * taken fuse is not offered again.
 */
#include "multiplayer/levels/Level3Interactive.h"

#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/netsync/NetworkView.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerManager.h"
#include "multiplayer/OnlineLevelManager.h"
#include "multiplayer/levels/FusePowerStation.h"
#include "multiplayer/levels/Level3Manager.h"

MARVOLT_COMPONENT(Gameplay::Level3Interactive)

namespace Gameplay {
namespace {

// The tag and the network view are both looked up on the collider's own object, so a tagged player
// without a view there counts as not local.
bool IsLocalRobot(const engine::Collider& other) {
    if (!other.CompareTag("Player")) return false;
    const engine::NetworkView* view = other.gameObject().GetComponent<engine::NetworkView>();
    return view && view->IsMine();
}

}  // namespace

void Level3Interactive::Awake() {
    view_ = GetComponent<engine::NetworkView>();
    // The names registered here must match the strings sent by OnBubbleClicked and Place, or the
    // partner's copy will not follow.
    if (engine::NetworkView* view = view_.Get()) {
        view->RegisterRpc("Carry", *this, [this] { Carry(); });
        view->RegisterRpc("Drop", *this, [this] { Drop(); });
    } else {
        engine::Debug::LogError(gameObject().name + ": a fuse without a network view cannot tell the partner");
    }
}

void Level3Interactive::OnEnable() {
    Interactive::OnEnable();
    // A fuse in a robot's hand can outlive its level, so it removes itself once a scene other than
    // the multiplayer one has loaded. OnDisable takes the listener off again, so a disabled fuse
    // does not react.
    gameObject().world().sceneLoaded.AddListener(this, [this](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != Managers::SaveLoad::MultiPlayerSceneName) engine::Destroy(&gameObject());
    });
}

void Level3Interactive::OnDisable() {
    gameObject().world().sceneLoaded.RemoveListener(this);
    Interactive::OnDisable();
}

bool Level3Interactive::OffersItselfTo(const engine::Collider& other) const {
    const PlayerManager* robot = Managers::OnlineLevelManager::MyPlayerInLevel();
    // A local robot that is not found counts as having empty hands here; OnBubbleClicked then
    // refuses the pickup.
    return IsLocalRobot(other) && canInteract && carriedBy.empty() && !(robot && robot->isCarrying);
}

void Level3Interactive::OnTriggerEnter(engine::Collider& other) {
    if (OffersItselfTo(other)) return EnableBubble(true);
    if (other.CompareTag("Goal") && carriedBy == kByMe && Managers::OnlineLevelManager::MyPlayerInLevel() &&
        Managers::OnlineLevelManager::MyPlayerInLevel()->isCarrying && manager)
        manager->ShowInteractButton(
            true,
            [self = engine::Ref<Level3Interactive>(this)] {
                if (self) self->Place();
            },
            Managers::ActionType::Place);
}

void Level3Interactive::OnTriggerExit(engine::Collider& other) {
    if (OffersItselfTo(other)) return EnableBubble(false);
    if (!other.CompareTag("Goal")) return;
    if (targetStation) targetStation->ShowQuestIndicator(false);
    // Away from the station the fuse cannot be placed.
    if (carriedBy == kByMe && manager) manager->ShowInteractButton(false, nullptr, Managers::ActionType::Collect);
}

void Level3Interactive::OnBubbleClicked() {
    Interactive::OnBubbleClicked();
    const Managers::GameManager* game = Managers::GameManager::instance.Get();
    // In a deliver mission the press ends after the base class's handling: nothing is carried and
    // the partner is not told.
    if (game && game->IsDeliverMission()) return;
    PlayerManager* robot = Managers::OnlineLevelManager::MyPlayerInLevel();
    // This leaves before any state changes, so the fuse stays on offer and both clients still
    // agree that it is lying.
    if (!robot) return engine::Debug::LogError(gameObject().name + ": no local robot to take the fuse");
    robot->OnlineCarry(gameObject());
    carriedBy = kByMe;
    canInteract = false;
    if (targetStation) targetStation->ShowQuestIndicator(true);
    if (engine::NetworkView* view = view_.Get()) view->RPC("Carry", engine::RpcTarget::Others);
}

void Level3Interactive::Carry() {
    if (PlayerManager* robot = Managers::OnlineLevelManager::OtherPlayerInLevel()) robot->OnlineCarry(gameObject());
    else engine::Debug::LogWarning(gameObject().name + ": the partner took the fuse before its robot was found");
    // Set even when the partner's robot was not found, so that the local robot is not offered a
    // fuse the partner already holds.
    carriedBy = kByOther;
    canInteract = false;
}

// The robot lets go first, then the station takes the fuse, then the manager counts it. The
// partner is told last, so with the final fuse this client has already reported the goal by the
// time "Drop" is sent.
void Level3Interactive::Place() {
    if (PlayerManager* robot = Managers::OnlineLevelManager::MyPlayerInLevel()) robot->Drop();
    if (targetStation) {
        targetStation->Drop(&gameObject());
        targetStation->ShowQuestIndicator(false);
    }
    if (manager) {
        manager->AddCollectedByMe(*this);
        manager->ShowInteractButton(false, nullptr, Managers::ActionType::Collect);
    }
    engine::Debug::Log("Drop");
    if (engine::NetworkView* view = view_.Get()) view->RPC("Drop", engine::RpcTarget::Others);
}

void Level3Interactive::Drop() {
    // Counting does not depend on the robot or the station, so a missing one does not hold back
    // this client's total.
    if (manager) manager->AddCollectedByOther(*this);
    if (PlayerManager* robot = Managers::OnlineLevelManager::OtherPlayerInLevel()) robot->Drop();
    if (targetStation) targetStation->Drop(&gameObject());
}

}  // namespace Gameplay
