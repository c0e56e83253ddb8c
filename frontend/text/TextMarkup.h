#pragma once
// Turns a label's text into the code points the shaper works on. With rich text on, the tag
// <sprite=N> becomes one object-replacement character that carries the icon index N,
// <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> colours what it encloses, and the style tags
// <b> <i> <u> <size=...> with their closing forms are dropped (the pinned fonts have one
// weight); other text, unknown tags included, is kept as written. A carriage return is dropped.
// Each code point remembers the byte offset in the label's text it came from, which the glyphs
// report as their cluster.
#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

class TextMarkup {
public:
    static constexpr char32_t kSpriteMark = 0xFFFC;  // the object replacement character

    struct CodePoint {
        char32_t value;
        std::uint32_t sourceOffset;
        int sprite;           // the icon index for kSpriteMark, -1 otherwise
        std::uint32_t color;  // 0xRRGGBBAA from a colour tag; 0: the label's colour
    };

    // `text` must be well-formed UTF-8 (Utf8::Sanitize).
    static std::vector<CodePoint> Parse(std::string_view text, bool richText = true);

private:
    // The icon index of a <sprite=N> tag starting at `at`, with its length; -1 when it is none.
    static int SpriteTag(std::string_view text, size_t at, size_t& length);
    // The length of a colour tag at `at` (0 when there is none), its colour in `color`.
    static size_t ColorTag(std::string_view text, size_t at, std::uint32_t& color);
    // The length of a style tag, or of a closing colour tag, at `at`; 0 when there is none.
    static size_t DroppedTag(std::string_view text, size_t at, bool& closesColor);
};

}  // namespace frontend
