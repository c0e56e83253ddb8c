/*
 * Walks the text once and, at each "<", tries the icon, colour and dropped tags in turn; a match
 * tells Parse how many bytes to skip. What none of them accepts is decoded as ordinary characters,
 * so a malformed tag appears as written. Open colours form a stack, so closing an inner one brings
 * back the outer.
 */
#include "frontend/text/TextMarkup.h"

#include "engine/data/Utf8.h"

#include <array>
#include <string>

namespace frontend {

// "<sprite=12>" gives index 12 and length 11. Reading stops after four digits, so a fifth stands
// where ">" is needed and the tag is refused; this also keeps the index from overflowing.
int TextMarkup::SpriteTag(std::string_view text, size_t at, size_t& length) {
    constexpr std::string_view kOpen = "<sprite=";
    if (text.substr(at, kOpen.size()) != kOpen) return -1;
    size_t i = at + kOpen.size();
    int index = 0;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
        index = index * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || i >= text.size() || text[i] != '>') return -1;
    length = i + 1 - at;
    return index;
}

// Six digits get full opacity: "<color=#FF0000>" gives 0xFF0000FF and length 15. `color` is
// written only once the whole tag has proved valid.
size_t TextMarkup::ColorTag(std::string_view text, size_t at, std::uint32_t& color) {
    constexpr std::string_view kOpen = "<color=#";
    if (text.substr(at, kOpen.size()) != kOpen) return 0;
    const size_t start = at + kOpen.size();
    const size_t close = text.find('>', start);
    if (close == std::string_view::npos) return 0;
    const std::string_view hex = text.substr(start, close - start);
    if (hex.size() != 6 && hex.size() != 8) return 0;
    std::uint32_t value = 0;
    for (char c : hex) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return 0;
        value = value << 4 | std::uint32_t(digit);
    }
    color = hex.size() == 6 ? value << 8 | 0xFF : value;
    return close + 1 - at;
}

size_t TextMarkup::DroppedTag(std::string_view text, size_t at, bool& closesColor) {
    static constexpr std::array<std::string_view, 7> kExact = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>", "</size>"};
    closesColor = false;
    if (text.substr(at, 8) == "</color>") {
        closesColor = true;
        return 8;
    }
    for (std::string_view tag : kExact)
        if (text.substr(at, tag.size()) == tag) return tag.size();
    if (text.substr(at, 6) == "<size=") {
        // The ">" must come within 16 bytes, so that an unfinished size tag does not swallow the
        // text up to some later one.
        const size_t close = text.find('>', at);
        if (close != std::string_view::npos && close - at < 16) return close + 1 - at;
    }
    return 0;
}

std::vector<TextMarkup::CodePoint> TextMarkup::Parse(std::string_view text, bool richText) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    std::vector<std::uint32_t> colors;  // open colour tags, innermost last
    for (size_t at = 0; at < text.size();) {
        // Taken before `at` moves on, so it names the first byte of the character or tag.
        const auto offset = static_cast<std::uint32_t>(at);
        const std::uint32_t color = colors.empty() ? 0 : colors.back();
        if (richText && text[at] == '<') {
            size_t length = 0;
            std::uint32_t tagColor = 0;
            bool closesColor = false;
            if (int sprite = SpriteTag(text, at, length); sprite >= 0) {
                out.push_back({kSpriteMark, offset, sprite, color});
                at += length;
                continue;
            }
            if ((length = ColorTag(text, at, tagColor)) > 0) {
                colors.push_back(tagColor);
                at += length;
                continue;
            }
            if ((length = DroppedTag(text, at, closesColor)) > 0) {
                // A closing tag with no colour open is dropped too, and the stack stays empty.
                if (closesColor && !colors.empty()) colors.pop_back();
                at += length;
                continue;
            }
        }
        // Next moves `at` past the character; the loop has no step of its own.
        char32_t cp = engine::Utf8::Next(text, at);
        if (cp != U'\r') out.push_back({cp, offset, -1, color});
    }
    return out;
}

}  // namespace frontend
