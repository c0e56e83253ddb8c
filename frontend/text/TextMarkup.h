#pragma once
// Turns a label's text into the code points the shaper works on. The rich-text tag
// <sprite=N> becomes one object-replacement character that carries the icon index N; a
// carriage return is dropped; everything else (including unknown tags) is kept as written.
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
        int sprite;  // the icon index for kSpriteMark, -1 otherwise
    };

    // `text` must be well-formed UTF-8 (Utf8::Sanitize).
    static std::vector<CodePoint> Parse(std::string_view text);

private:
    // The icon index of a <sprite=N> tag starting at `at`, with its length; -1 when it is none.
    static int SpriteTag(std::string_view text, size_t at, size_t& length);
};

}  // namespace frontend
