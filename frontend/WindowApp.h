#pragma once
// The game in its window: boots the same GameHost as the headless game, opens the window, and
// runs the loop: window events -> input, one world frame (which draws through FrameRenderer at
// its render step), then the frame is shown. Sound goes to the sound device.
//
// The loop keeps to the game's target frame rate (FramePacer); a screenshot run is unpaced.
//
// With --screenshot FILE the game runs --seconds S of game time (default 0: one frame) at 60
// frames per second as fast as it can, writes the last frame to FILE and exits: 0 when the file
// was written. With --seconds alone it plays S seconds in real time and exits.
#include "host/GameOptions.h"

namespace frontend {

// Returns the process exit code.
int RunWindowed(const host::GameOptions& options);

}  // namespace frontend
