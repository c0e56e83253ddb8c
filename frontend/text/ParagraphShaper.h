#pragma once
// Lays out one paragraph (text without line feeds) as lines:
//   1. bidi analysis with FriBidi gives each character an embedding level, the paragraph
//      direction coming from its first strong character (right to left when it has none), or
//      right to left whatever it holds for a label marked so;
//   2. the paragraph is cut into runs of one level, one font and one script, each shaped in
//      logical order by HarfBuzz in its own direction (right to left for odd levels), with the
//      whole paragraph as context so letters join across run ends;
//   3. lines are broken greedily on the shaped widths, at spaces, or inside a word that alone
//      is wider than the label;
//   4. the runs of each line are put in visual order by their levels (rule L2 of the bidi
//      algorithm).
// A "%" directly before a number in a right-to-left paragraph is read first, so it is placed
// to the right of the number (the game writes percentages that way).
#include <cstdint>
#include <span>
#include <vector>

#include <fribidi.h>
#include <hb.h>

#include "frontend/text/FontLibrary.h"
#include "frontend/text/ShapedText.h"
#include "frontend/text/TextMarkup.h"

namespace frontend {

class ParagraphShaper {
public:
    ParagraphShaper(FontLibrary& fonts, int pixelSize);
    ~ParagraphShaper();
    ParagraphShaper(const ParagraphShaper&) = delete;
    ParagraphShaper& operator=(const ParagraphShaper&) = delete;

    // Appends the paragraph's lines to `out` (an empty paragraph gives one empty line);
    // maxWidth <= 0 never wraps. Gives whether the paragraph runs right to left.
    bool Shape(std::span<const TextMarkup::CodePoint> paragraph, float maxWidth, bool forceRightToLeft,
               std::vector<ShapedLine>& out);

private:
    struct Run {
        size_t start, end;  // code point indexes, logical order
        FriBidiLevel level;
        FontSlot font;
        hb_script_t script;
        int sprite;
        std::vector<ShapedGlyph> glyphs;  // visual order within the run; cluster = code point index
    };
    struct LineRange {
        size_t start, end;
    };

    void Analyse(std::span<const TextMarkup::CodePoint> paragraph, bool forceRightToLeft);
    void PlacePercentBeforeNumbers();
    void Itemise();
    FontSlot FontFor(size_t index, const std::vector<FontSlot>& chosen) const;
    std::vector<hb_script_t> ResolveScripts() const;
    void ShapeRun(Run& run);
    std::vector<LineRange> BreakLines(float maxWidth) const;
    ShapedLine BuildLine(LineRange range) const;
    static void ReorderByLevel(std::vector<std::pair<FriBidiLevel, std::vector<ShapedGlyph>>>& pieces);

    FontLibrary& fonts_;
    int pixelSize_;
    hb_buffer_t* buffer_;
    std::span<const TextMarkup::CodePoint> source_;
    std::vector<FriBidiChar> text_;
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiLevel> levels_;
    std::vector<float> advances_;       // per code point: the width of the glyphs of its cluster
    std::vector<bool> clusterStarts_;   // where a line may be cut inside a word
    std::vector<Run> runs_;
    bool rightToLeft_ = true;
};

}  // namespace frontend
