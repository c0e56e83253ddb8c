#pragma once
// A fresh start of the game from its first scene, after the saves were replaced or reset: the
// game manager's object (with the mission, inventory and points managers) is destroyed, so that
// the first scene makes them again from the new saves, and then the first scene is loaded.
#include "engine/runtime/Behaviour.h"

namespace UI {

class GameRestart {
public:
    // The delays are counted from now, on `owner`'s timed calls (so `owner` must live until the
    // load: a component of the current scene does).
    static void Run(engine::Behaviour& owner, float destroyAfter, float loadAfter);
};

}  // namespace UI
