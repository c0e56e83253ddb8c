/*
 * Finds a graphic's layout and canvas and applies the groups' fade to its colour, working each out
 * anew on request.
 */
#include "engine/ui/Graphic.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::DrawnColor() const {
    Color c = color;
    c.a *= CanvasGroup::EffectOn(gameObject()).alpha;
    return c;
}

}  // namespace engine
