#pragma once
// Runs the mission flow over the catalogue and the completed-mission record. Sits beside
// GameManager on the root object for the whole run and registers itself in SaveLoad at Start.
//
// This version holds the completed-mission record; the catalogue, DoQuest and the completion
// flow join with the missions.
#include "engine/runtime/Behaviour.h"
#include "missions/PlayerQuests.h"

namespace Managers {

class QuestsManager : public engine::Behaviour {
public:
    Missions::PlayerQuests playerQuests;

    void Start() override;
};

}  // namespace Managers
