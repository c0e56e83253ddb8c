#pragma once
// A fuse of online levels 3 and 5, one copy on each client (its view is a scene view of the
// level object). The local robot picks it up with the interact button and carries it to the
// power station; in the station's placing volume (tag "Goal") the button places it. The
// partner's device follows through "Carry" and "Drop", so both count every placed fuse.
//
// Lifecycle: lying (offered to a robot with empty hands) -> carried by "Me" or "Other" ->
// placed (hidden, in the station). A fuse still in a hand when the level scene goes (the robots
// survive scene changes) destroys itself.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "gameplay/Interactive.h"
#include "multiplayer/levels/FusePowerStation.h"
#include "multiplayer/levels/Level3Manager.h"

namespace engine {
class NetworkView;
}

namespace Gameplay {

class Level3Interactive : public Interactive {
public:
    static constexpr const char* kByMe = "Me";
    static constexpr const char* kByOther = "Other";

    engine::Ref<FusePowerStation> targetStation;
    engine::Ref<Level3Manager> manager;
    MARVOLT_FIELDS_WITH_BASE(Level3Interactive, Interactive, targetStation, manager)

    bool canInteract = true;
    // Empty, kByMe or kByOther: who carries the fuse, as this client sees it.
    std::string carriedBy;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBubbleClicked() override;
    // The partner's robot picked this fuse up / placed it.
    void Carry();
    void Drop();
    // The interact button's action in the placing volume.
    void Place();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool OffersItselfTo(const engine::Collider& other) const;
    engine::Ref<engine::NetworkView> view_;
};

}  // namespace Gameplay
