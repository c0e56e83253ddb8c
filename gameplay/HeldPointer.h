#pragma once
// Where the pointer that pressed a HUD touch area is now: the touch of that finger when the
// screen reports touches, else the mouse while its first button is held. Also the wait for the
// scene's player avatar that both touch areas do at start.
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class PlayerMover;

std::optional<engine::Vector2> HeldPointerPosition(int pointerID);
// Waits a frame at a time until the game manager has a current player, then stores its mover.
engine::Routine WaitForPlayerMover(engine::Ref<PlayerMover>& mover);

}  // namespace Gameplay
