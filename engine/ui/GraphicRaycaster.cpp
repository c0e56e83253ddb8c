/*
 * Walks from an object up to the root and refuses hits as soon as a canvas on the way has its
 * raycaster disabled.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool GraphicRaycaster::AllowsHitsOn(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        // A raycaster on an object without a canvas has no say.
        if (!o.GetComponent<Canvas>()) continue;
        if (const auto* r = o.GetComponent<GraphicRaycaster>(); r && !r->enabled()) return false;
    }
    return true;
}

MARVOLT_COMPONENT(GraphicRaycaster)

}  // namespace engine
