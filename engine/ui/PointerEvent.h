#pragma once
// One pointer happening, as the input layer hands it to the EventSystem and as the EventSystem
// hands it on to the UI object under the pointer.
//
// Positions are screen pixels with the origin at the lower-left corner and y up. pointerId
// tells pointers apart: kMouse for the mouse, 0, 1, ... for the fingers of a touch screen (a
// finger that lifts leaves the object it was over; the mouse stays over it).
#include "engine/math/Vector2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel, Scroll };

struct PointerEvent {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;
    // Wheel or two-finger scroll amount (Scroll only), in lines: positive y scrolls up.
    Vector2 scrollDelta;

    // Filled by the EventSystem for handlers: where this pointer went down, and how far it
    // moved since the previous event of the same pointer.
    Vector2 pressPosition;
    Vector2 delta;
};

}  // namespace engine
