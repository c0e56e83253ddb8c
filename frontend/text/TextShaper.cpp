/*
 * Serves layouts from a cache keyed by text, pixel size, whole-pixel width and option flags. On a
 * miss Layout cleans the text, parses its markup and feeds the paragraphs to one ParagraphShaper,
 * which appends to a common list of lines. Shape returns a reference into the cache, so it must
 * not be kept across later calls, which may empty it.
 */
#include "frontend/text/TextShaper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "frontend/text/ParagraphShaper.h"
#include "frontend/text/TextMarkup.h"
#include "engine/data/Utf8.h"

namespace frontend {

size_t TextShaper::KeyHash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= std::hash<int>{}(k.pixelSize) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    // The flags lie between 0 and 3, so width and flags share one number without clashing: 100 and
    // 2 give 402.
    h ^= std::hash<int>{}(k.maxWidth * 4 + k.flags) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

const ShapedText& TextShaper::Shape(std::string_view text, int pixelSize, float maxWidth, TextOptions options) {
    pixelSize = FontLibrary::ClampPixelSize(pixelSize);
    // Widths of 120.2 and 120.9 share one layout, made for 120 so that its lines fit both.
    const int widthKey = maxWidth > 0 ? int(std::floor(maxWidth)) : 0;
    const int flags = (options.rightToLeft ? 1 : 0) | (options.richText ? 2 : 0);
    const KeyView key{text, pixelSize, widthKey, flags};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // Emptying must come before the insertion, or the reference returned below would dangle.
    if (cache_.size() >= kMaxCachedLayouts) cache_.clear();
    ShapedText layout = Layout(text, pixelSize, float(widthKey), options);
    return cache_.emplace(Key{std::string(text), pixelSize, widthKey, flags}, std::move(layout)).first->second;
}

ShapedText TextShaper::Layout(std::string_view text, int pixelSize, float maxWidth, TextOptions options) {
    ++layoutsComputed_;
    ShapedText out;
    out.pixelSize = pixelSize;
    // The Arabic font sets the line metrics even for Latin text, so line height does not depend on
    // the content.
    FT_Face face = fonts_.Face(FontSlot::Arabic, pixelSize);
    if (!face) face = fonts_.Face(FontSlot::Latin, pixelSize);
    if (face) {
        out.ascender = face->size->metrics.ascender / 64.0f;
        out.descender = -face->size->metrics.descender / 64.0f;
        out.lineHeight = face->size->metrics.height / 64.0f;
    }
    const std::string clean = engine::Utf8::Sanitize(text);
    const std::vector<TextMarkup::CodePoint> codePoints = TextMarkup::Parse(clean, options.richText);
    ParagraphShaper paragraphs(fonts_, pixelSize);
    const std::span<const TextMarkup::CodePoint> all(codePoints);
    size_t start = 0;
    // One step past the end closes the last paragraph: "a" followed by a line feed gives two
    // lines, the second empty.
    for (size_t i = 0; i <= codePoints.size(); ++i) {
        if (i < codePoints.size() && codePoints[i].value != U'\n') continue;
        const bool rtl = paragraphs.Shape(all.subspan(start, i - start), maxWidth, options.rightToLeft, out.lines);
        // start is 0 for the first paragraph alone, as it is at least 1 afterwards.
        if (start == 0) out.rightToLeft = rtl;
        start = i + 1;
    }
    for (const ShapedLine& line : out.lines) out.width = std::max(out.width, line.width);
    return out;
}

}  // namespace frontend
