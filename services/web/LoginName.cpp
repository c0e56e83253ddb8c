#include "services/web/LoginName.h"

#include <algorithm>
#include <cctype>

#include "engine/data/Utf8.h"
#include "engine/services/MailAddress.h"
#include "services/web/CaseFolding.h"

namespace web {
namespace {

constexpr std::size_t kMaxEmail = 254;
constexpr std::size_t kMinPhoneDigits = 6, kMaxPhoneDigits = 20;

std::string Trim(const std::string& text) {
    auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    auto first = std::find_if(text.begin(), text.end(), notBlank);
    auto last = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

// The digit's value for the digits of Arabic-Indic, Persian (extended Arabic-Indic) and
// full-width keyboards; -1 for anything else.
int WideDigitValue(char32_t c) {
    for (char32_t zero : {U'\u0660', U'\u06F0', U'\uFF10'})
        if (c >= zero && c <= zero + 9) return int(c - zero);
    return -1;
}

// Well-formed UTF-8 with every such digit written as its ASCII digit.
std::string WithAsciiDigits(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = engine::Utf8::Next(text, at);
        int digit = WideDigitValue(c);
        if (digit >= 0) out += char('0' + digit);
        else engine::Utf8::Append(out, c);
    }
    return out;
}

std::optional<std::string> NormalizeEmail(const std::string& text) {
    // The game's own test of a typed-in address, so that what its sign-up takes is taken here.
    if (text.size() > kMaxEmail || !engine::MailAddress::IsTypedAddress(text)) return std::nullopt;
    return CaseFolding::Fold(text);
}

std::optional<std::string> NormalizePhone(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && out.empty() && i == 0) out += c;
        else if (std::isdigit(static_cast<unsigned char>(c))) out += c;
        else if (c != ' ' && c != '-' && c != '(' && c != ')') return std::nullopt;
    }
    std::size_t digits = out.size() - (out.rfind('+', 0) == 0 ? 1 : 0);
    if (digits < kMinPhoneDigits || digits > kMaxPhoneDigits) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> LoginName::Normalize(const std::string& text) {
    if (!engine::Utf8::IsWellFormed(text)) return std::nullopt;
    std::string trimmed = Trim(text);
    if (trimmed.find('@') != std::string::npos) return NormalizeEmail(trimmed);
    return NormalizePhone(WithAsciiDigits(trimmed));
}

}  // namespace web
