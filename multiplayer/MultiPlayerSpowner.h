#pragma once
// Makes the local player's networked avatar, or moves it when it exists already: player 1
// (the room's master) at player1Spawn, player 2 at player2Spawn. One sits in the lobby (the
// avatar is made when the lobby tab opens) and one in the level scene, whose level replaces
// the spawn points with its own. When the master leaves, the new master moves to player 1's
// place.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/net/RoomClientListener.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Managers {

class MultiPlayerSpowner : public engine::Behaviour, public engine::RoomClientListener {
public:
    engine::Ref<engine::GameObject> player1Spawn;
    engine::Ref<engine::GameObject> player2Spawn;
    // The avatar's prefab: also the name under which the room service makes its copies.
    std::string playerPrefab;
    MARVOLT_FIELDS(MultiPlayerSpowner, player1Spawn, player2Spawn, playerPrefab)

    engine::Ref<engine::GameObject> playerPos;

    void OnEnable() override;
    void OnDisable() override;

    void Spown();

    void OnMasterClientSwitched(const engine::RoomPlayer& newMaster) override;
    void OnPlayerEntered(const engine::RoomPlayer& player) override;
    void OnPlayerLeft(const engine::RoomPlayer& player) override;

private:
    void PlaceLocalPlayer();
};

}  // namespace Managers
