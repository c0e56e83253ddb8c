#pragma once
// A pointer (the mouse or one finger) this frame, as interface code handles both alike: the mouse
// is pointer -1, a finger is its finger id. `down` and `up` hold for the one frame in which the
// pointer was pressed or lifted.
#include "engine/math/Vector2.h"

namespace engine {

struct PointerState {
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vector2 position;
    bool pressed = false;
    bool down = false;
    bool up = false;
};

}  // namespace engine
