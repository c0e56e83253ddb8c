#pragma once
// The current world's input as game code reads it (see InputSystem.h for when it changes):
//
//   if (Input::GetKeyDown("space")) Jump();
//   for (int i = 0; i < Input::touchCount(); ++i) Handle(Input::GetTouch(i));
//
// A world without an input system reads as no input at all.
#include <string_view>
#include <vector>

#include "engine/input/PointerState.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input {
public:
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // Button 0 is the left (primary) button, 1 the right, 2 the middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    // The touch at an index below touchCount(); a default touch for any other index.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static const std::vector<PointerState>& pointers();
};

}  // namespace engine
