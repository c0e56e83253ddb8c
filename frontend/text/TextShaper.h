#pragma once
// Shapes a label's UTF-8 text at a pixel size within a maximum width: line feeds start new
// paragraphs, each laid out by ParagraphShaper (bidi, shaping, wrapping, reordering). Results
// are cached by (text, size, width), so a label whose text has not changed is found again
// without allocating or shaping anything.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/text/FontLibrary.h"
#include "frontend/text/ShapedText.h"

namespace frontend {

struct TextOptions {
    bool rightToLeft = false;  // every paragraph runs right to left, whatever it starts with
    bool richText = true;      // tags are markup (TextMarkup), not text
};

class TextShaper {
public:
    // Past this many cached layouts the cache starts again from empty (labels whose text
    // changes every frame, a timer, would otherwise grow it without end).
    static constexpr size_t kMaxCachedLayouts = 4096;

    explicit TextShaper(FontLibrary& fonts) : fonts_(fonts) {}

    // The layout stays valid until the next call of Shape or ClearCache.
    // maxWidth <= 0: lines are only broken at line feeds.
    const ShapedText& Shape(std::string_view text, int pixelSize, float maxWidth, TextOptions options = {});
    void ClearCache() { cache_.clear(); }
    size_t CachedLayouts() const { return cache_.size(); }
    // How many layouts were computed, not found in the cache.
    size_t LayoutsComputed() const { return layoutsComputed_; }
    FontLibrary& fonts() { return fonts_; }

private:
    struct KeyView {
        std::string_view text;
        int pixelSize;
        int maxWidth;
        int flags;
    };
    struct Key {
        std::string text;
        int pixelSize;
        int maxWidth;
        int flags;
        operator KeyView() const { return {text, pixelSize, maxWidth, flags}; }
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView(k)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.pixelSize == b.pixelSize && a.maxWidth == b.maxWidth && a.flags == b.flags && a.text == b.text;
        }
    };

    ShapedText Layout(std::string_view text, int pixelSize, float maxWidth, TextOptions options);

    FontLibrary& fonts_;
    std::unordered_map<Key, ShapedText, KeyHash, KeyEqual> cache_;
    size_t layoutsComputed_ = 0;
};

}  // namespace frontend
