#pragma once
// What an input device holds at one moment: the keys held down, the mouse, the fingers on the
// screen and the screen's size. Providers write it; the input system derives from two
// consecutive states what was pressed or released in a frame.
//
// Key names are lower case: letters and digits as themselves ("w", "1"), and "space", "return",
// "escape", "tab", "backspace", "left", "right", "up", "down", "left shift", "left ctrl".
#include <set>
#include <string>
#include <vector>

#include "engine/input/TouchPoint.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputState {
    static constexpr int kMouseButtons = 3;

    std::set<std::string, std::less<>> keysHeld;
    Vector2 mousePosition;  // screen pixels, origin at the bottom left
    bool mouseButtons[kMouseButtons] = {false, false, false};
    Vector2 mouseScrollDelta;
    std::vector<TouchPoint> touches;
    int screenWidth = 1920;
    int screenHeight = 1080;
};

}  // namespace engine
