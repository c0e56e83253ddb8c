#include "engine/data/JsonTextWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/data/JsonText.h"

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence that starts at s[i] with a byte of 0x80 or
// above, or 0 if it is not one (an overlong form, a surrogate, beyond U+10FFFF, cut short).
size_t WellFormedSequence(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    if (s.size() - i < length) return 0;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < secondLow || second > secondHigh) return 0;
    for (size_t k = 2; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if (next < 0x80 || next > 0xBF) return 0;
    }
    return length;
}

// The escape that nlohmann's serialiser writes for a quote, a backslash or a control character.
void AppendEscape(std::string& text, unsigned char c) {
    switch (c) {
        case '"': text += "\\\""; return;
        case '\\': text += "\\\\"; return;
        case '\b': text += "\\b"; return;
        case '\t': text += "\\t"; return;
        case '\n': text += "\\n"; return;
        case '\f': text += "\\f"; return;
        case '\r': text += "\\r"; return;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            text.append(escape, sizeof escape);
        }
    }
}

}  // namespace

void JsonTextWriter::Separate() {
    if (afterValue_) text_ += ',';
}

void JsonTextWriter::Null() {
    Separate();
    text_ += "null";
    afterValue_ = true;
}

void JsonTextWriter::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    afterValue_ = true;
}

void JsonTextWriter::Integer(std::int64_t value) {
    Separate();
    std::array<char, 24> digits;
    text_.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    afterValue_ = true;
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
    Separate();
    std::array<char, 24> digits;
    text_.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    afterValue_ = true;
}

void JsonTextWriter::Float(double value) {
    if (!std::isfinite(value)) return Null();
    Separate();
    // The serialiser's own conversion, so that the digits are those of JsonText::Dump
    // (shortest round trip, "1.0" for whole numbers, "1e-45" and "3.4028235e+38" forms).
    std::array<char, 64> digits;
    text_.append(digits.data(), nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value));
    afterValue_ = true;
}

void JsonTextWriter::String(std::string_view value) {
    Separate();
    Quoted(value);
    afterValue_ = true;
}

void JsonTextWriter::Key(std::string_view key) {
    Separate();
    Quoted(key);
    text_ += ':';
    afterValue_ = false;
}

void JsonTextWriter::BeginObject() {
    Separate();
    text_ += '{';
    afterValue_ = false;
}

void JsonTextWriter::EndObject() {
    text_ += '}';
    afterValue_ = true;
}

void JsonTextWriter::BeginArray(std::size_t) {
    Separate();
    text_ += '[';
    afterValue_ = false;
}

void JsonTextWriter::EndArray() {
    text_ += ']';
    afterValue_ = true;
}

void JsonTextWriter::Value(const Json& value) {
    Separate();
    text_ += JsonText::Dump(value);
    afterValue_ = true;
}

void JsonTextWriter::Quoted(std::string_view value) {
    const size_t start = text_.size();
    text_ += '"';
    size_t copied = 0;  // value[copied, i) is plain text still to be appended
    for (size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const size_t length = WellFormedSequence(value, i);
            if (length == 0) {
                // Rare: let the serialiser decide where its replacement characters go.
                text_.resize(start);
                text_ += JsonText::Dump(Json(std::string(value)));
                return;
            }
            i += length;
        } else if (c < 0x20 || c == '"' || c == '\\') {
            text_.append(value.data() + copied, i - copied);
            AppendEscape(text_, c);
            copied = ++i;
        } else {
            ++i;
        }
    }
    text_.append(value.data() + copied, value.size() - copied);
    text_ += '"';
}

}  // namespace engine
