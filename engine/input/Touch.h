#pragma once
// One finger on the screen this frame. A finger keeps its id from the frame it lands to the
// frame it lifts (reported once more with phase Ended).
#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin at the bottom left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
