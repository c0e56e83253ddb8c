#pragma once
// Base of every world object the robot works with (collectables, samples, characters, stations,
// the drone pad). Stations register themselves in the game manager's station registry under
// their StationType. The mission behaviour of the base class comes with the interactive objects.
#include "dialogue/Dialogue.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"

namespace Gameplay {

class Interactive : public engine::Behaviour {
public:
    ~Interactive() override = default;

    // What the object says when the robot works with it (a station's offer, a character's lines).
    Dialogues::Dialogue mainDialogue;
    MARVOLT_FIELDS(Interactive, mainDialogue)

    const Dialogues::Dialogue& MainDialoge() const { return mainDialogue; }

    // Shows or hides the object's offer (its bubble and the interact button); the robot's
    // re-check of what it still touches calls it. Objects with an offer override it.
    virtual void EnableBubble(bool show) {}
    // A rover's hint: the re-check never offers it again.
    virtual bool IsRoverHint() const { return false; }
};

}  // namespace Gameplay
