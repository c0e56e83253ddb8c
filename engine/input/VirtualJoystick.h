#pragma once
// An on-screen stick's deflection, each axis in -1..1 (x to the right, y up), held by the
// interface control that the player drags or set directly by a bot. Movement code reads it.
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"

namespace engine {

class VirtualJoystick : public Component {
public:
    Vector2 value() const { return value_; }
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    bool isPressed() const { return pressed_; }

    // Each axis is clamped to -1..1; the stick counts as held from then on.
    void SetValue(Vector2 deflection);
    // Let go: back to the centre.
    void Release();

private:
    Vector2 value_;
    bool pressed_ = false;
};

}  // namespace engine
