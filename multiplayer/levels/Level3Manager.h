#pragma once
// Counts the fuses of online levels 3 and 5 (on the level object, beside its OnlineLevel): those
// the local robot placed and those the partner placed. When both together reach the level's
// TotalDeliverCount the goal is reached; each client counts both, so each gets there with the
// last placement, by its own or through the partner's "Drop".
#include <functional>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "ui/hud/ActionType.h"

namespace Managers {
class OnlineLevel;
}

namespace Gameplay {

class Level3Interactive;

class Level3Manager : public engine::Behaviour {
public:
    MARVOLT_FIELDS(Level3Manager)

    std::vector<engine::Ref<Level3Interactive>> collectedByMe;
    std::vector<engine::Ref<Level3Interactive>> collectedByOther;
    engine::Ref<Managers::OnlineLevel> onlineLevel;

    void Start() override;

    // The HUD's interact button with the icon of the action type and this one action.
    void ShowInteractButton(bool show, std::function<void()> action, Managers::ActionType type);
    void AddCollectedByMe(Level3Interactive& fuse);
    void AddCollectedByOther(Level3Interactive& fuse);
    void CheckCompleted();
    // The number of fuses the level needs; 0 without its definition.
    int TotalDeliverCount() const;
};

}  // namespace Gameplay
