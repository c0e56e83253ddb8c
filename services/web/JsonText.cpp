#include "services/web/JsonText.h"

#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

namespace web {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any of the eight bytes is below 0x20, a quote, a backslash or not ASCII: words without
// one are copied as they are, which is most of a save.
bool WordNeedsCare(std::uint64_t word) {
    auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighBits; };
    const std::uint64_t below0x20 = (word - kOnes * 0x20) & ~word & kHighBits;
    return below0x20 | hasZero(word ^ (kOnes * '"')) | hasZero(word ^ (kOnes * '\\')) | (word & kHighBits);
}

void AppendEscape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\f': out += "\\f"; return;
        case '\r': out += "\\r"; return;
        default: out += {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    }
}

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at` (a byte of 0x80 or more), 0 if there is none:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
    const unsigned char lead = byte(0), second = byte(1);
    if (lead >= 0xC2 && lead <= 0xDF) return Continuation(second) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const bool secondOk = lead == 0xE0 ? (second >= 0xA0 && second <= 0xBF)
                              : lead == 0xED ? (second >= 0x80 && second <= 0x9F)
                                             : Continuation(second);
        return secondOk && Continuation(byte(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool secondOk = lead == 0xF0 ? (second >= 0x90 && second <= 0xBF)
                              : lead == 0xF4 ? (second >= 0x80 && second <= 0x8F)
                                             : Continuation(second);
        return secondOk && Continuation(byte(2)) && Continuation(byte(3)) ? 4 : 0;
    }
    return 0;
}

// Appends the escaped text; false (and out left part-written) at malformed UTF-8.
bool AppendWellFormed(std::string& out, std::string_view text) {
    std::size_t plainFrom = 0, at = 0;
    while (at < text.size()) {
        if (at + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, sizeof word);
            if (!WordNeedsCare(word)) {
                at += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(text[at]);
        // Two-byte characters (Arabic among them) first: they fill most non-ASCII saves.
        if (c >= 0xC2 && c <= 0xDF && at + 1 < text.size() && Continuation(static_cast<unsigned char>(text[at + 1]))) {
            at += 2;
        } else if (c >= 0x80) {
            const std::size_t length = SequenceLength(text, at);
            if (length == 0) return false;
            at += length;
        } else if (c < 0x20 || c == '"' || c == '\\') {
            out.append(text, plainFrom, at - plainFrom);
            AppendEscape(out, c);
            plainFrom = ++at;
        } else {
            ++at;
        }
    }
    out.append(text, plainFrom, text.size() - plainFrom);
    return true;
}

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.reserve(start + text.size() + 2);
    out += '"';
    if (AppendWellFormed(out, text)) {
        out += '"';
        return;
    }
    out.resize(start);
    out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace web
