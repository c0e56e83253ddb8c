/*
 * Shape runs its stages in a fixed order, each reading the member arrays filled by the one before:
 * Analyse sets the text and levels, Itemise the runs, ShapeRun the glyphs, advances and cluster
 * starts, BreakLines the ranges, and BuildLine the finished lines. The arrays are indexed by code
 * point in logical order, and BuildLine alone turns those indexes into byte offsets of the label.
 * Each call overwrites them, so one shaper can take paragraphs one after another.
 */
#include "frontend/text/ParagraphShaper.h"

#include <algorithm>

namespace frontend {
namespace {
constexpr float kFixedToPixels = 1.0f / 64.0f;  // HarfBuzz positions with hb-ft are in 26.6

// The no-break space is not listed, so no line is broken at it.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsPercent(char32_t c) { return c == U'%' || c == 0x066A; }
bool IsNumberType(FriBidiCharType t) { return t == FRIBIDI_TYPE_EN || t == FRIBIDI_TYPE_AN; }
// These scripts belong to no single writing system; ResolveScripts gives such characters a
// neighbour's script.
bool IsWeakScript(hb_script_t s) { return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN; }
}  // namespace

ParagraphShaper::ParagraphShaper(FontLibrary& fonts, int pixelSize)
    : fonts_(fonts), pixelSize_(FontLibrary::ClampPixelSize(pixelSize)), buffer_(hb_buffer_create()) {}

ParagraphShaper::~ParagraphShaper() { hb_buffer_destroy(buffer_); }

bool ParagraphShaper::Shape(std::span<const TextMarkup::CodePoint> paragraph, float maxWidth, bool forceRightToLeft,
                            std::vector<ShapedLine>& out) {
    Analyse(paragraph, forceRightToLeft);
    Itemise();
    // ShapeRun adds to the advances, so they must start at zero for each paragraph.
    advances_.assign(text_.size(), 0.0f);
    clusterStarts_.assign(text_.size(), false);
    for (Run& run : runs_) ShapeRun(run);
    for (LineRange range : BreakLines(maxWidth)) out.push_back(BuildLine(range));
    return rightToLeft_;
}

void ParagraphShaper::Analyse(std::span<const TextMarkup::CodePoint> paragraph, bool forceRightToLeft) {
    // Only a view is kept: the caller's code points must live until BuildLine has read their
    // colours and offsets.
    source_ = paragraph;
    const auto n = static_cast<FriBidiStrIndex>(paragraph.size());
    text_.resize(paragraph.size());
    for (size_t i = 0; i < paragraph.size(); ++i) text_[i] = paragraph[i].value;
    types_.resize(paragraph.size());
    levels_.assign(paragraph.size(), 0);
    fribidi_get_bidi_types(text_.data(), n, types_.data());
    // No strong character at all (a number, a percentage): the game's language decides.
    rightToLeft_ = forceRightToLeft || fribidi_get_par_direction(types_.data(), n) != FRIBIDI_PAR_LTR;
    // This must come after the types are read and before the levels are computed from them.
    if (rightToLeft_) PlacePercentBeforeNumbers();
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    fribidi_get_bracket_types(text_.data(), n, types_.data(), brackets.data());
    FriBidiParType direction = rightToLeft_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // FriBidi gives 0 on failure; the whole paragraph then runs in its base direction, at level 1
    // or 0.
    if (n > 0 && fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), n, &direction, levels_.data()) == 0)
        levels_.assign(paragraph.size(), rightToLeft_ ? 1 : 0);
}

// In "%50" the bidi rules would join the sign to the European digits and show it on their left.
// Typed as a strong right-to-left character it stays at level 1 while the digits get level 2, so
// the line reads "50%" from left to right.
void ParagraphShaper::PlacePercentBeforeNumbers() {
    for (size_t i = 0; i + 1 < text_.size(); ++i)
        if (IsPercent(text_[i]) && IsNumberType(types_[i + 1])) types_[i] = FRIBIDI_TYPE_RTL;
}

// Weak characters take the script of the text before them, so in "abc 5" the space and the digit
// become Latin and do not split the run. Text with no real script at all stays common.
std::vector<hb_script_t> ParagraphShaper::ResolveScripts() const {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text_.size());
    hb_script_t last = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < text_.size(); ++i) {
        hb_script_t s = hb_unicode_script(unicode, text_[i]);
        if (IsWeakScript(s)) s = last;
        scripts[i] = last = s;
    }
    // Neutral characters before the first real script take that script.
    hb_script_t next = HB_SCRIPT_COMMON;
    for (size_t i = text_.size(); i-- > 0;) {
        if (scripts[i] == HB_SCRIPT_COMMON) scripts[i] = next;
        else next = scripts[i];
    }
    return scripts;
}

// Looks at the choice for i - 1, so the caller must fill `chosen` in ascending order.
FontSlot ParagraphShaper::FontFor(size_t i, const std::vector<FontSlot>& chosen) const {
    const char32_t c = text_[i];
    // A mark stays in its letter's font; everything else, digits included (so that numbers look
    // the same everywhere), comes from the Arabic font where it has the character.
    const bool mark = hb_unicode_script(hb_unicode_funcs_get_default(), c) == HB_SCRIPT_INHERITED;
    if (i > 0 && mark && fonts_.HasGlyph(chosen[i - 1], c)) return chosen[i - 1];
    if (fonts_.HasGlyph(FontSlot::Arabic, c)) return FontSlot::Arabic;
    if (fonts_.HasGlyph(FontSlot::Latin, c)) return FontSlot::Latin;
    // Neither font has the character: a loaded font is still named, and its missing-glyph shape
    // stands in.
    return fonts_.Has(FontSlot::Arabic) ? FontSlot::Arabic : FontSlot::Latin;
}

void ParagraphShaper::Itemise() {
    runs_.clear();
    const std::vector<hb_script_t> scripts = ResolveScripts();
    std::vector<FontSlot> fonts(text_.size());
    for (size_t i = 0; i < text_.size(); ++i) fonts[i] = FontFor(i, fonts);
    // An icon always forms a run of its own, even beside another icon. In a left-to-right
    // paragraph "ab<sprite=2>c" gives the runs [0,2), [2,3) and [3,4).
    for (size_t i = 0; i < text_.size(); ++i) {
        const int sprite = source_[i].sprite;
        Run* last = runs_.empty() ? nullptr : &runs_.back();
        bool continues = last && sprite < 0 && last->sprite < 0 && last->level == levels_[i] &&
                         last->font == fonts[i] && last->script == scripts[i];
        if (continues) last->end = i + 1;
        else runs_.push_back({i, i + 1, levels_[i], fonts[i], scripts[i], sprite, {}});
    }
}

void ParagraphShaper::ShapeRun(Run& run) {
    run.glyphs.clear();
    if (run.sprite >= 0) {
        // An icon is a square box as tall as the text's size.
        const float size = float(pixelSize_);
        run.glyphs.push_back({0, run.font, run.sprite, 0, 0, size, std::uint32_t(run.start)});
        advances_[run.start] = size;
        clusterStarts_[run.start] = true;
        return;
    }
    hb_font_t* font = fonts_.ShapingFont(run.font, pixelSize_);
    // Without a font the run has no glyphs and its advances stay zero, so it takes no room in the
    // line.
    if (!font) return;
    hb_buffer_clear_contents(buffer_);
    // Passing the whole text with an offset makes HarfBuzz report clusters as indexes into the
    // paragraph, not the run, which is what advances_ and source_ are indexed by.
    hb_buffer_add_utf32(buffer_, text_.data(), int(text_.size()), unsigned(run.start), int(run.end - run.start));
    hb_buffer_set_direction(buffer_, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, run.script);
    hb_buffer_set_language(buffer_, hb_language_from_string(run.script == HB_SCRIPT_ARABIC ? "ar" : "en", -1));
    hb_shape(font, buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    run.glyphs.reserve(count);
    for (unsigned g = 0; g < count; ++g) {
        const float advance = pos[g].x_advance * kFixedToPixels;
        run.glyphs.push_back({info[g].codepoint, run.font, -1, pos[g].x_offset * kFixedToPixels,
                              pos[g].y_offset * kFixedToPixels, advance, info[g].cluster});
        // All glyphs of a cluster count towards its first code point. The other characters of a
        // ligature keep a zero advance and no cluster start, so a line is never cut inside it.
        advances_[info[g].cluster] += advance;
        clusterStarts_[info[g].cluster] = true;
    }
}

// Fills each line until the next character would pass maxWidth, then goes back to the last space.
// With "ab cd", 10 pixels per character and a width of 35, "c" would reach 40, so the lines are
// [0,2) and [3,5).
std::vector<ParagraphShaper::LineRange> ParagraphShaper::BreakLines(float maxWidth) const {
    std::vector<LineRange> lines;
    const size_t n = text_.size();
    size_t start = 0;
    while (start < n || lines.empty()) {
        float width = 0;
        size_t end = start;       // the line so far: [start, end)
        // n + 1 means that no space has been seen; real positions are below n.
        size_t lastSpace = n + 1; // where the line could end at a space
        for (; end < n; ++end) {
            const float advance = advances_[end];
            if (IsSpace(text_[end])) {
                if (end > start) lastSpace = end;
                width += advance;
                continue;
            }
            // Requiring end > start puts at least one character on a line, so a label narrower
            // than a glyph still makes progress. Spaces skip this test and may run past the width.
            const bool overflows = maxWidth > 0 && end > start && width + advance > maxWidth;
            if (overflows && lastSpace <= n) {
                end = lastSpace;
                break;
            }
            if (overflows && clusterStarts_[end]) break;  // one word wider than the label
            width += advance;
        }
        // Spaces around a break belong to no line, so they add nothing to its width and do not
        // shift aligned text.
        size_t trimmed = end;
        while (trimmed > start && IsSpace(text_[trimmed - 1])) --trimmed;
        lines.push_back({start, trimmed});
        start = end;
        while (start < n && IsSpace(text_[start])) ++start;
        if (end >= n) break;
    }
    return lines;
}

// Picks each run's glyphs that fall in the range. Shaping came before breaking, so a run cut by a
// break keeps its letter forms. Glyphs inside a run are already in visual order; only the pieces
// need reordering.
ShapedLine ParagraphShaper::BuildLine(LineRange range) const {
    std::vector<std::pair<FriBidiLevel, std::vector<ShapedGlyph>>> pieces;
    for (const Run& run : runs_) {
        if (run.end <= range.start || run.start >= range.end) continue;
        std::vector<ShapedGlyph> glyphs;
        for (const ShapedGlyph& g : run.glyphs)
            if (g.cluster >= range.start && g.cluster < range.end) glyphs.push_back(g);
        if (!glyphs.empty()) pieces.emplace_back(run.level, std::move(glyphs));
    }
    ReorderByLevel(pieces);
    ShapedLine line;
    line.rightToLeft = rightToLeft_;
    float pen = 0;
    for (auto& [level, glyphs] : pieces)
        for (ShapedGlyph g : glyphs) {
            // x holds HarfBuzz's offset until now; adding the pen makes it a position in the line.
            g.x += pen;
            pen += g.advance;
            // The colour must be fetched first, because the next statement replaces the code point
            // index in cluster with a byte offset.
            g.color = source_[g.cluster].color;
            g.cluster = source_[g.cluster].sourceOffset;
            line.glyphs.push_back(g);
        }
    line.width = pen;
    return line;
}

// For pieces A, B, C at levels 1, 2, 2 the pass for level 2 gives A C B and the pass for level 1
// gives B C A: B and C read left to right, with A on their right.
void ParagraphShaper::ReorderByLevel(std::vector<std::pair<FriBidiLevel, std::vector<ShapedGlyph>>>& pieces) {
    if (pieces.empty()) return;
    // With no odd level lowestOdd stays at 127, so the loop below does not run and purely
    // left-to-right lines keep their order.
    FriBidiLevel highest = 0, lowestOdd = 127;
    for (auto& piece : pieces) {
        highest = std::max(highest, piece.first);
        if (piece.first % 2) lowestOdd = std::min(lowestOdd, piece.first);
    }
    // From the highest level down to the lowest odd one, reverse every maximal sequence of
    // pieces at that level or above.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < pieces.size();) {
            if (pieces[i].first < level) { ++i; continue; }
            size_t j = i;
            while (j < pieces.size() && pieces[j].first >= level) ++j;
            std::reverse(pieces.begin() + long(i), pieces.begin() + long(j));
            i = j;
        }
    }
}

}  // namespace frontend
