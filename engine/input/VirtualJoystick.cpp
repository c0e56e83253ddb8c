/*
 * Keeps a stick's last deflection, within range, until it is released.
 */
#include "engine/input/VirtualJoystick.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void VirtualJoystick::SetValue(Vector2 deflection) {
    // NaN becomes 0 before the clamp, so movement code never reads it.
    auto axis = [](float v) { return std::isnan(v) ? 0.0f : Mathf::Clamp(v, -1.0f, 1.0f); };
    value_ = {axis(deflection.x), axis(deflection.y)};
    pressed_ = true;
}

void VirtualJoystick::Release() {
    value_ = Vector2::zero;
    pressed_ = false;
}

}  // namespace engine
