#pragma once
// How the HUD's joystick is placed, held by the player's mover: hidden with no stick
// (CenterOfScreen), fixed where the layout puts it while a building is placed (FixedLocation),
// or appearing under the finger that presses (DynamicLocation). The numbers are those of the
// scene data.
namespace Managers {

enum class JoystickType { CenterOfScreen = 0, FixedLocation = 1, DynamicLocation = 2 };

}  // namespace Managers
