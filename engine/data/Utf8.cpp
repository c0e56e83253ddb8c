/*
 * Walks UTF-8 text one sequence at a time. SequenceAt judges the bytes at a position, and
 * decoding, checking and sanitizing build on its verdict, stepping by the length it gives.
 * LastCodePointLength and Prefix skip that check and only look for continuation bytes, so they
 * count on text that is already well formed.
 */
#include "engine/data/Utf8.h"

namespace engine {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// `at` must lie inside the text, since the lead byte is read unchecked. The length is at least 1
// even for bad bytes, so a loop that adds it moves on.
Utf8::Sequence Utf8::SequenceAt(std::string_view text, size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, true};
    // The well-formed sequences by their lead byte; the second byte's range is narrower after
    // E0, ED, F0 and F4 (no overlong forms, surrogates or code points above U+10FFFF).
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) { length = 3; low = 0xA0; }
    else if (lead == 0xED) { length = 3; high = 0x9F; }
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) { length = 4; low = 0x90; }
    else if (lead == 0xF4) { length = 4; high = 0x8F; }
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return {1, false};
    // Only the second byte has the narrowed range; the full one returns after it. ED A0 80 (a
    // surrogate) fails at i = 1 and gives length 1, while E2 82 at the end of the text gives
    // length 2.
    for (size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return {i, false};
        const unsigned char c = static_cast<unsigned char>(text[at + i]);
        if (c < low || c > high) return {i, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

size_t Utf8::ValidSequenceLength(std::string_view text, size_t at) {
    const Sequence sequence = SequenceAt(text, at);
    return sequence.wellFormed ? sequence.length : 0;
}

char32_t Utf8::Next(std::string_view text, size_t& at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const Sequence sequence = SequenceAt(text, at);
    if (!sequence.wellFormed) {
        at += sequence.length;
        return kReplacement;
    }
    const size_t length = sequence.length;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    at += length;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Utf8::IsWellFormed(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        size_t length = ValidSequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view text) {
    if (IsWellFormed(text)) return std::string(text);
    std::string out;
    // A bad byte grows from one byte to the three of U+FFFD, so the spare 8 cover four of them.
    out.reserve(text.size() + 8);
    for (size_t at = 0; at < text.size();) {
        const Sequence sequence = SequenceAt(text, at);
        if (sequence.wellFormed) {
            out.append(text.substr(at, sequence.length));
        } else {
            Append(out, kReplacement);
        }
        at += sequence.length;
    }
    return out;
}

size_t Utf8::LastCodePointLength(std::string_view text) {
    size_t length = 0;
    while (length < text.size() && length < 4) {
        ++length;
        if (!IsContinuation(static_cast<unsigned char>(text[text.size() - length]))) break;
    }
    return length;
}

std::string_view Utf8::Prefix(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[cut] is the first byte left out; while it is a continuation byte, the cut lies inside a
    // character. For 61 E2 82 AC and maxBytes 3, cut goes 3, 2, 1 and only 61 stays.
    size_t cut = maxBytes;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    return text.substr(0, cut);
}

}  // namespace engine
