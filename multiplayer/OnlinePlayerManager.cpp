/*
 * Links one avatar's mover to the network view beside it. On the owner's copy the mover's onAction
 * reaches DoNetworkAction, which sends a remote call, and the partner's copy of the same avatar
 * plays the animation on its own mover. Facing travels separately, through WriteState and
 * ReadState. The view has to be fetched in Awake before anything asks IsMine, since without a view
 * no copy counts as the own one.
 */
#include "multiplayer/OnlinePlayerManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/netsync/NetworkView.h"
#include "engine/netsync/StateReader.h"
#include "engine/netsync/StateWriter.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerMover.h"
#include "multiplayer/MultiPlayerManager.h"

MARVOLT_COMPONENT(Managers::OnlinePlayerManager)

namespace Managers {

void OnlinePlayerManager::Awake() {
    view_ = GetComponent<engine::NetworkView>();
    const bool mine = IsMine();
    if (mine) LocalPlayerInstance = &gameObject();
    if (engine::GameObject* camera = guiCam.Get()) camera->SetActive(mine);
    // A room's avatar walks from the lobby into the level; a local copy (a level looked at
    // without a room) stays in its scene.
    if (view_ && view_->IsNetworkObject()) engine::DontDestroyOnLoad(&gameObject());
    if (engine::NetworkView* view = view_.Get()) {
        view->RegisterRpc("HeavyCarry", *this, [this](bool carry) { HeavyCarry(carry); });
        view->RegisterRpc("Push", *this, [this](bool push) { Push(push); });
        view->RegisterRpc("PickUp", *this, [this]() { PickUp(); });
    }
}

void OnlinePlayerManager::Start() {
    playerMover = GetComponent<Gameplay::PlayerMover>();
    Gameplay::PlayerMover* mover = playerMover.Get();
    if (mover && IsMine()) {
        // Only the own copy listens, so an animation replayed on the partner's copy is not sent
        // back again.
        mover->onAction.AddListener(this, [this](Gameplay::PlayerAction action, int obj) { DoNetworkAction(action, obj); });
    }
}

void OnlinePlayerManager::OnDestroy() {
    if (Gameplay::PlayerMover* mover = playerMover.Get()) mover->onAction.RemoveListener(this);
    // A partner's copy stops here: its removal must not make this client leave the room.
    if (LocalPlayerInstance.Get() != &gameObject()) return;
    LocalPlayerInstance = nullptr;
    if (MultiPlayerManager* manager = MultiPlayerManager::instance.Get()) manager->LeaveRoom();
}

bool OnlinePlayerManager::IsMine() const { return view_ && view_->IsMine(); }

// Sends just these two actions, turning obj into a flag: 1 starts the animation on the partner's
// copy, another number ends it.
void OnlinePlayerManager::DoNetworkAction(Gameplay::PlayerAction action, int obj) {
    engine::NetworkView* view = view_.Get();
    if (!view) return;
    if (action == Gameplay::PlayerAction::HeavyCarry)
        view->RPC("HeavyCarry", engine::RpcTarget::Others, {engine::NetValue(obj == 1)});
    else if (action == Gameplay::PlayerAction::Push) view->RPC("Push", engine::RpcTarget::Others, {engine::NetValue(obj == 1)});
}

void OnlinePlayerManager::HeavyCarry(bool carry) {
    engine::Debug::Log("Other HeavyCarry");
    if (Gameplay::PlayerMover* mover = playerMover.Get()) mover->HeavyCarry(carry);
}

void OnlinePlayerManager::Push(bool push) {
    if (Gameplay::PlayerMover* mover = playerMover.Get()) mover->PushAnimation(push);
}

void OnlinePlayerManager::PickUp() {
    if (Gameplay::PlayerMover* mover = playerMover.Get()) mover->PickUpAnimation();
}

void OnlinePlayerManager::WriteState(engine::StateWriter& out) {
    Gameplay::PlayerMover* mover = playerMover.Get();
    engine::Transform* body = mover ? mover->body() : nullptr;
    // Without a body a plain forward direction is written, so the stream still carries the one
    // vector that ReadState takes out. Both methods must change together.
    const engine::Vector3 forward = body ? body->forward() : engine::Vector3(0, 0, 1);
    out.Write(engine::NetValue(forward));
}

void OnlinePlayerManager::ReadState(engine::StateReader& in) {
    const std::optional<engine::Vector3> forward = in.Read<engine::Vector3>();
    // A vector near zero length names no direction to look along. The limit is on the squared
    // length, so it stands for a length of 0.001: (0, 0, 0.0005) squares to 0.00000025 and the old
    // rotation stays.
    if (!forward || forward->SqrMagnitude() < 1e-6f) return;  // the reader logged a wrong value
    Gameplay::PlayerMover* mover = playerMover.Get();
    if (engine::Transform* body = mover ? mover->body() : nullptr)
        body->SetRotation(engine::Quaternion::LookRotation(*forward, engine::Vector3::up));
}

}  // namespace Managers
