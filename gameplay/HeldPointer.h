#pragma once
// Where the pointer that pressed a HUD touch area is now: the touch of that finger when the
// screen reports touches, else the mouse while its first button is held. Also the wait for the
// scene's player avatar that both touch areas do at start, and the unit the HUD works in.
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class PlayerMover;

std::optional<engine::Vector2> HeldPointerPosition(int pointerID);
// HUD canvas units per screen pixel: 1080 / screen height when the HUD canvas matches height,
// else 1920 / screen width. The joystick's positions are handed on in these units.
float HudUnitsPerPixel();
// Waits a frame at a time until the game manager has a current player, then stores its mover.
engine::Routine WaitForPlayerMover(engine::Ref<PlayerMover>& mover);

}  // namespace Gameplay
