#pragma once
// The pointer hit tester of a canvas. Canvases need not have one; disabling one takes the
// pointer away from every graphic of its canvas and the canvases nested in it (the HUD turns
// its own off while a full-screen window covers it).
#include "engine/runtime/Behaviour.h"

namespace engine {

class GameObject;

class GraphicRaycaster : public Behaviour {
public:
    // False when a disabled raycaster sits on a canvas at or above the object.
    static bool AllowsHitsOn(const GameObject& object);
};

}  // namespace engine
