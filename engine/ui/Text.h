#pragma once
// A text label. The text is kept in logical order (as typed, as the localization table holds
// it); the frontend shapes and orders it for display: with rightToLeft set, lines run right to
// left and are aligned from the right (Arabic labels), and with richText, tags such as
// <color=#ff0000>, <b> and <sprite=N> are read as markup rather than shown.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    std::string text;
    float fontSize = 36;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;
    bool rightToLeft = false;
    bool wordWrap = true;
    // Shrinks the font (down to half) until the text fits its rectangle.
    bool autoSize = false;
    MARVOLT_FIELDS_WITH_BASE(Text, Graphic, text, fontSize, alignment, richText, rightToLeft, wordWrap, autoSize)
};

}  // namespace engine
