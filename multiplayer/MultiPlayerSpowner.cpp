/*
 * Places the local player's avatar according to the client's role in the room and reacts when that
 * role or the room's membership changes. While enabled, the component is registered with the
 * world's network session, which delivers the room events. Spown stores the chosen point in
 * playerPos, then either has the session instantiate the prefab there or moves the avatar that
 * OnlinePlayerManager::LocalPlayerInstance refers to. A switch of master updates playerPos and
 * goes through the same move.
 */
#include "multiplayer/MultiPlayerSpowner.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/net/RoomClient.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerMover.h"
#include "multiplayer/MultiPlayerManager.h"
#include "multiplayer/OnlineLevelManager.h"
#include "multiplayer/OnlinePlayerManager.h"

MARVOLT_COMPONENT(Managers::MultiPlayerSpowner)

namespace Managers {

using engine::Debug;

void MultiPlayerSpowner::OnEnable() { engine::NetworkSession::Of(gameObject().world()).AddListener(this); }

void MultiPlayerSpowner::OnDisable() {
    // Find may give no session, in which case there is no registration left to undo.
    if (auto* session = engine::NetworkSession::Find(gameObject().world())) session->RemoveListener(this);
}

void MultiPlayerSpowner::Spown() {
    MultiPlayerManager* manager = MultiPlayerManager::instance.Get();
    if (playerPrefab.empty()) {
        Debug::LogError("MultiPlayerSpowner: the player template reference is missing");
        return;
    }
    // Without a manager the client counts as not being master, so player2Spawn is chosen.
    const bool master = manager && manager->Client().IsMasterClient();
    playerPos = master ? player1Spawn : player2Spawn;
    const std::string& scene = gameObject().world().ActiveScene().name();
    // This check keeps a repeated call from making a second avatar. The reference is not set here,
    // so it has to be filled elsewhere once the avatar exists.
    if (!OnlinePlayerManager::LocalPlayerInstance) {
        Debug::Logf("We are Instantiating LocalPlayer from {}", scene);
        // With no spawn point set, a new avatar starts at the origin, whereas an existing one is
        // left where it stands by PlaceLocalPlayer.
        const engine::Vector3 at = playerPos ? playerPos->transform().position() : engine::Vector3::zero;
        engine::NetworkSession& session = engine::NetworkSession::Of(gameObject().world());
        if (engine::GameObject* avatar = session.Instantiate(playerPrefab, at, engine::Quaternion::identity))
            avatar->name = "CurrentPlayer";
        return;
    }
    PlaceLocalPlayer();
    Debug::Logf("Ignoring scene load for {}", scene);
}

void MultiPlayerSpowner::PlaceLocalPlayer() {
    engine::GameObject* avatar = OnlinePlayerManager::LocalPlayerInstance.Get();
    engine::GameObject* place = playerPos.Get();
    if (!avatar || !place) return;
    avatar->transform().SetPosition(place->transform().position());
    Gameplay::PlayerMover* mover = avatar->GetComponent<Gameplay::PlayerMover>();
    // The rotation goes to the mover's body and not to the avatar's root transform. An avatar
    // without a mover or a body is moved but not turned.
    if (engine::Transform* body = mover ? mover->body() : nullptr) body->SetRotation(place->transform().rotation());
}

void MultiPlayerSpowner::OnMasterClientSwitched(const engine::RoomPlayer& newMaster) {
    Debug::Logf("OnMasterClientSwitched {}", newMaster.nickname);
    MultiPlayerManager* manager = MultiPlayerManager::instance.Get();
    if (manager && manager->Client().IsMasterClient()) {
        Debug::Log("We are now the master client");
        // PlaceLocalPlayer reads playerPos, so it has to be changed before the call.
        playerPos = player1Spawn;
        PlaceLocalPlayer();
    } else {
        Debug::Log("We are not the master client");
    }
}

void MultiPlayerSpowner::OnPlayerEntered(const engine::RoomPlayer& player) {
    MultiPlayerManager* manager = MultiPlayerManager::instance.Get();
    const bool master = manager && manager->Client().IsMasterClient();
    Debug::Logf("OnPlayerEnteredRoom {} IsMasterClient {}", player.nickname, master);
}

void MultiPlayerSpowner::OnPlayerLeft(const engine::RoomPlayer& player) {
    MultiPlayerManager* manager = MultiPlayerManager::instance.Get();
    const bool master = manager && manager->Client().IsMasterClient();
    Debug::Logf("OnPlayerLeftRoom {}", player.nickname);
    Debug::Logf("OnPlayerLeftRoom IsMasterClient {}", master);
    // Just the client that is master at this moment fails the mission; any other client stops at
    // the log lines.
    if (master && OnlineLevelManager::ins) OnlineLevelManager::ins->MisstionFaild(OnlineLevelManager::kOtherPlayerLeft);
}

}  // namespace Managers
