#pragma once
// The power station of online level 4: it takes the robots' full boxes in its placing volume
// (its own trigger collider, tag "Goal") and the level is reached with the last of its
// totalBoxes. Each client counts both boxes: its own robot's and, through "DropBox", the
// partner's.
#include <functional>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "ui/hud/ActionType.h"

namespace Gameplay {

class Level4PowerStation : public engine::Behaviour {
public:
    int totalBoxes = 2;
    MARVOLT_FIELDS(Level4PowerStation, totalBoxes)

    std::vector<engine::Ref<engine::GameObject>> drops;

    // The HUD's interact button with the icon of the action type and this one action.
    void ShowInteractButton(bool show, std::function<void()> action, Managers::ActionType type);
    // The markers "Canvas-Object" and "Gui-QuestIndicator" and the placing volume, together.
    void ShowQuestIndicator(bool show);
    void Drop(engine::GameObject* box);
};

}  // namespace Gameplay
