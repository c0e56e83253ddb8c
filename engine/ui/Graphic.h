#pragma once
// Something drawn on a canvas: an image or a text. A graphic is also what the pointer hits:
// with raycastTarget set, it catches a press inside its rectangle (a transparent image still
// catches it; switch raycastTarget off, or its group's blocksRaycasts, to let presses through).
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Behaviour.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    MARVOLT_FIELDS(Graphic, color, raycastTarget)

    RectTransform* rectTransform() const;
    // The nearest canvas at or above the graphic; null when it is not under a canvas.
    Canvas* canvas() const;
    // The colour as drawn: the alpha multiplied by the canvas groups above.
    Color DrawnColor() const;

protected:
    Graphic() = default;
};

}  // namespace engine
