#pragma once
// A picture on a canvas. sprite names a picture of the asset folder (empty: a plain rectangle
// of the colour). A Filled image shows only fillAmount of itself (an energy bar), cut along
// fillMethod from fillOrigin; the pointer hits its whole rectangle whatever the fill.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the starting edge, 0..3.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Set freely by code (an energy bar may be handed more than full); drawn clamped.
    float fillAmount = 1;
    bool preserveAspect = false;
    MARVOLT_FIELDS_WITH_BASE(Image, Graphic, sprite, type, fillMethod, fillOrigin, fillClockwise, fillAmount, preserveAspect)

    // fillAmount clamped to 0..1 (a NaN draws as empty).
    float DrawnFill() const;
};

}  // namespace engine
