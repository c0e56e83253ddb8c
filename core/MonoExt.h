#pragma once
// The scene-object helpers, reached from a component.
#include "engine/runtime/Component.h"

namespace Helpers {

class MonoExt {
public:
    // Asks for every direct child of the component's object to be destroyed (end of the frame).
    static void RemoveAllChildren(engine::Component& component);
};

}  // namespace Helpers
