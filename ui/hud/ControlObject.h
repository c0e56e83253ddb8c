#pragma once
// What the HUD's joystick drives: the robot, a building being placed, or the robot's drone.
namespace Managers {

enum class ControlObject { Player = 0, Building = 1, Drone = 2 };

}  // namespace Managers
