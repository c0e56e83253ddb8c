#pragma once
// Clips its subtree to its own rectangle, for drawing and for the pointer: the viewport of a
// scrolling list, whose rows outside the view can be neither seen nor pressed.
#include "engine/runtime/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

class RectMask2D : public Component {
public:
    // The canvas-space area that the masks above the object leave visible; false when there is
    // no mask above it (the whole canvas is visible).
    static bool ClipRectOf(const GameObject& object, Rect& clip);
};

}  // namespace engine
