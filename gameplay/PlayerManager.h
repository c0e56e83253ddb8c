#pragma once
// The player's robot avatar in every playable scene, beside its PlayerMover. The game manager
// knows the local avatar as its current player.
//
// This version holds what the mission flow asks of the avatar: its mover, the carry point with
// the carried object, and the end of a carrying or building pose; the robot's body and colours,
// the cameras, the progress bar and the snapshots join with the avatar.
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/PlayerMover.h"

namespace Gameplay {

class PlayerManager : public engine::Behaviour {
public:
    // Where carried objects are held (their parent).
    engine::Ref<engine::GameObject> carryPoint;
    bool isCarrying = false;

    MARVOLT_FIELDS(PlayerManager, carryPoint)

    void Awake() override;

    // The mover on the same object, else the first among the avatar's children.
    Gameplay::PlayerMover* PlayerMover();
    // Ends a build or delivery: the current mission is reset, whatever is carried is destroyed,
    // isCarrying = false and the mover stops hammering.
    void FinishedBuilding();

private:
    engine::Ref<Gameplay::PlayerMover> playerMover_;
};

}  // namespace Gameplay
