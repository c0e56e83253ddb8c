#pragma once
// UTF-8 helpers. Labels come from data files and from typed input, so in the text pipeline a
// damaged byte sequence must never reach the shaper: Sanitize replaces each bad sequence with
// U+FFFD, after which every other function may assume well-formed input.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // Decodes the code point at byte `at` of well-formed text and moves `at` past it.
    static char32_t Next(std::string_view text, size_t& at);
    static void Append(std::string& out, char32_t codePoint);
    // The text with every malformed, overlong or surrogate sequence replaced by U+FFFD: one per
    // maximal subpart (the longest start of a well-formed sequence, or else one byte), the usual
    // practice the Unicode standard describes.
    static std::string Sanitize(std::string_view text);
    static bool IsWellFormed(std::string_view text);
    // The byte length of the last code point of well-formed text (0 for empty text).
    static size_t LastCodePointLength(std::string_view text);
    // The longest start of the text of at most maxBytes that cuts no character in two.
    static std::string_view Prefix(std::string_view text, size_t maxBytes);

private:
    struct Sequence {
        size_t length;  // bytes of the well-formed sequence, or of the maximal subpart
        bool wellFormed;
    };
    // The sequence starting at `at`: well formed, or the maximal subpart found there.
    static Sequence SequenceAt(std::string_view text, size_t at);
    // Length of the valid sequence starting at `at`, or 0 when it is malformed.
    static size_t ValidSequenceLength(std::string_view text, size_t at);
};

}  // namespace engine
