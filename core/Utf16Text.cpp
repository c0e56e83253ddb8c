#include "core/Utf16Text.h"

#include <cstdint>

#include "engine/data/Utf8.h"

namespace Managers {
namespace {

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes one sequence at bytes[i]; gives the code point (a surrogate for the generalised
// 3-byte forms) and moves i past it, or none for bytes that are not a sequence.
std::optional<char32_t> NextCodePoint(std::string_view bytes, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms; 0xED may carry surrogates (generalised form)
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return std::nullopt;
    }
    if (i + length > bytes.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const std::uint8_t c = byte(i + k);
        const std::uint8_t min = k == 1 ? low : 0x80, max = k == 1 ? high : 0xBF;
        if (c < min || c > max) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    i += length;
    return cp;
}

}  // namespace

std::optional<std::string> Utf16Text::XorUnits(std::string_view bytes, std::string_view asciiKey) {
    // XOR with a unit below 0x80 keeps every code point in its UTF-8 length class (and every
    // surrogate pair a pair), so the result is written over a copy, sequence by sequence.
    std::string out(bytes);
    const size_t period = asciiKey.size();
    size_t k = 0;  // the key unit of the next UTF-16 unit
    const auto key = [&] {
        const auto unit = static_cast<std::uint8_t>(asciiKey[k]);
        if (++k == period) k = 0;
        return char32_t(unit);
    };
    for (size_t i = 0; i < out.size();) {
        const auto lead = static_cast<std::uint8_t>(out[i]);
        if (lead < 0x80) {
            out[i++] = static_cast<char>(lead ^ key());
            continue;
        }
        const size_t start = i;
        const auto cp = NextCodePoint(bytes, i);
        if (!cp) return std::nullopt;
        if (IsHighSurrogate(*cp) || IsLowSurrogate(*cp)) {
            // A generalised surrogate form: the units around it may pair up differently once
            // XORed, so this rare text takes the general way.
            auto units = FromUtf8(bytes);
            if (!units) return std::nullopt;
            for (size_t u = 0; u < units->size(); ++u)
                (*units)[u] = static_cast<char16_t>((*units)[u] ^ static_cast<std::uint8_t>(asciiKey[u % period]));
            return ToUtf8(*units);
        }
        char32_t scrambled;
        if (*cp < 0x10000) {
            scrambled = *cp ^ key();
        } else {
            const char32_t v = *cp - 0x10000;
            const char32_t high = (0xD800 + (v >> 10)) ^ key();
            const char32_t low = (0xDC00 + (v & 0x3FF)) ^ key();
            scrambled = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
        }
        std::string sequence;
        engine::Utf8::Append(sequence, scrambled);
        out.replace(start, sequence.size(), sequence);  // the same length as the sequence it replaces
    }
    return out;
}

std::optional<std::u16string> Utf16Text::FromUtf8(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto cp = NextCodePoint(bytes, i);
        if (!cp) return std::nullopt;
        if (*cp < 0x10000) {
            units += static_cast<char16_t>(*cp);
        } else {
            const char32_t v = *cp - 0x10000;
            units += static_cast<char16_t>(0xD800 + (v >> 10));
            units += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return units;
}

std::string Utf16Text::ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size() * 2);
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (IsHighSurrogate(u) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            engine::Utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            engine::Utf8::Append(out, u);  // a lone surrogate takes its 3-byte generalised form
        }
    }
    return out;
}

}  // namespace Managers
