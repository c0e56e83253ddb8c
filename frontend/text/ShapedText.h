#pragma once
// The result of shaping a label: lines from top to bottom, each with its glyphs in visual order
// from left to right. Units are pixels; x runs right from the line's left edge, y runs up from
// the baseline.
#include <cstdint>
#include <vector>

#include "frontend/text/FontSlot.h"

namespace frontend {

struct ShapedGlyph {
    std::uint32_t glyph = 0;    // glyph index in `font` (unused for icons)
    FontSlot font = FontSlot::Arabic;
    int sprite = -1;            // >= 0: an inline icon box of the label's sprite sheet
    float x = 0;                // pen position of the glyph's origin
    float y = 0;                // offset from the baseline (marks sit above it)
    float advance = 0;
    std::uint32_t cluster = 0;  // byte offset in the label's text of the character it shows
    std::uint32_t color = 0;    // 0xRRGGBBAA from a colour tag; 0: the label's colour
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
    bool rightToLeft = false;   // the direction of the paragraph the line belongs to
};

struct ShapedText {
    std::vector<ShapedLine> lines;
    int pixelSize = 0;
    float ascender = 0;         // above the baseline
    float descender = 0;        // below it (positive)
    float lineHeight = 0;       // baseline to baseline
    float width = 0;            // the widest line
    bool rightToLeft = false;   // the first paragraph's direction (alignment follows it)

    float Height() const { return lines.empty() ? 0 : lineHeight * float(lines.size()); }
    size_t GlyphCount() const {
        size_t n = 0;
        for (const auto& line : lines) n += line.glyphs.size();
        return n;
    }
};

}  // namespace frontend
