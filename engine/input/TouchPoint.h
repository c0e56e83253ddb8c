#pragma once
// A finger on the screen as an input provider reports it: which finger and where.
#include "engine/math/Vector2.h"

namespace engine {

struct TouchPoint {
    int fingerId = 0;
    Vector2 position;
};

}  // namespace engine
