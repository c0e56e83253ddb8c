#pragma once
// The networked part of an online avatar. Every copy of an avatar, the local player's and the
// partner's, is kept across scene loads (the avatar is made in the lobby and walks on into the
// level). The local client's own copy is LocalPlayerInstance and keeps its GUI camera; a
// partner's copy switches it off. When the own copy goes, the room is left.
//
// It streams the robot body's facing to the partner, and relays the mover's pushing and heavy
// carrying animations ("Push", "HeavyCarry" to the others) so that both screens show them.
#include "engine/data/Reflect.h"
#include "engine/netsync/NetworkObservable.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "gameplay/PlayerAction.h"

namespace engine {
class NetworkView;
}
namespace Gameplay {
class PlayerMover;
}

namespace Managers {

class OnlinePlayerManager : public engine::Behaviour, public engine::NetworkObservable {
public:
    static inline engine::Ref<engine::GameObject> LocalPlayerInstance;

    engine::Ref<engine::GameObject> guiCam;
    MARVOLT_FIELDS(OnlinePlayerManager, guiCam)

    engine::Ref<Gameplay::PlayerMover> playerMover;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DoNetworkAction(Gameplay::PlayerAction action, int obj);
    void HeavyCarry(bool carry);
    void Push(bool push);
    void PickUp();

    void WriteState(engine::StateWriter& out) override;
    void ReadState(engine::StateReader& in) override;

private:
    bool IsMine() const;
    engine::Ref<engine::NetworkView> view_;
};

}  // namespace Managers
