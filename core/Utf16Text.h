#pragma once
// UTF-8 text as UTF-16 code units and back, for code that works on code units (the save
// scrambling). Every sequence of 16-bit units survives the round trip, including lone
// surrogates: a surrogate pair is written as one 4-byte UTF-8 sequence, a lone surrogate as its
// 3-byte generalised form (ED A0..BF xx), the way WTF-8 writes it. For text without lone
// surrogates the bytes are plain UTF-8. Nothing is ever replaced by U+FFFD.
#include <optional>
#include <string>
#include <string_view>

namespace Managers {

class Utf16Text {
public:
    // The code units of the text; none if the bytes are not UTF-8 (generalised forms of
    // surrogates are accepted, overlong forms, stray continuation bytes and cut-off sequences are not).
    static std::optional<std::u16string> FromUtf8(std::string_view bytes);
    static std::string ToUtf8(std::u16string_view units);

    // The same as ToUtf8 of (FromUtf8(bytes) with unit i XORed with key[i mod key.size()]), in one
    // pass without the intermediate units. The key must be ASCII and not empty. None if the bytes
    // are not UTF-8.
    static std::optional<std::string> XorUnits(std::string_view bytes, std::string_view asciiKey);
};

}  // namespace Managers
