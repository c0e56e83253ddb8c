#pragma once
// An item of online level 4 for a robot's drone to collect. Its Arrow (a tall trigger column)
// offers it to the local robot's drone flying over it; pressed, the drone lifts it and the box
// it belongs to shows its marker.
//
// Lifecycle: lying -> taken by my drone ("Me") -> in a box (hidden).
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "gameplay/Arrow.h"
#include "gameplay/PlayerBox.h"
#include "gameplay/Interactive.h"

namespace Gameplay {

class Level4Interactive : public Interactive {
public:
    engine::Ref<PlayerBox> manager;
    engine::Ref<Gameplay::Arrow> Arrow;
    MARVOLT_FIELDS_WITH_BASE(Level4Interactive, Interactive, manager, Arrow)

    bool canInteract = true;
    std::string carriedBy;

    void AfterStart() override;
    void OnBubbleClicked() override;

protected:
    // Only the drone finds the item, never the robot walking by.
    void OnTriggerEnter(engine::Collider&) override {}
    void OnTriggerExit(engine::Collider&) override {}
};

}  // namespace Gameplay
