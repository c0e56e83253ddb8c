#include "frontend/text/TextMarkup.h"

#include "frontend/text/Utf8.h"

namespace frontend {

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

std::vector<TextMarkup::CodePoint> TextMarkup::Parse(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto offset = static_cast<std::uint32_t>(at);
        size_t tagLength = 0;
        if (int sprite = SpriteTag(text, at, tagLength); sprite >= 0) {
            out.push_back({kSpriteMark, offset, sprite});
            at += tagLength;
            continue;
        }
        char32_t cp = Utf8::Next(text, at);
        if (cp != U'\r') out.push_back({cp, offset, -1});
    }
    return out;
}

}  // namespace frontend
