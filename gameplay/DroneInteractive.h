#pragma once
// The drone pad of online level 4: it offers itself to the local robot while that robot has no
// drone yet; pressing it launches the pad's drone for the local robot and tells the partner's
// device ("Fly"), which launches its copy of the pad's drone for the partner's robot and puts
// the pad away there.
#include "engine/data/Reflect.h"
#include "engine/netsync/NetworkView.h"
#include "engine/runtime/Ref.h"
#include "gameplay/DroneController.h"
#include "gameplay/Interactive.h"

namespace Gameplay {

class DroneInteractive : public Interactive {
public:
    engine::Ref<DroneController> Drone;
    MARVOLT_FIELDS_WITH_BASE(DroneInteractive, Interactive, Drone)

    engine::Ref<engine::NetworkView> networkView;
    bool canInteract = true;

    void AfterStart() override;
    void OnBubbleClicked() override;
    // The partner launched this pad's drone.
    void Fly();

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // The partner's robot in the room, or null.
    PlayerManager* OtherPlayer() const;
};

}  // namespace Gameplay
