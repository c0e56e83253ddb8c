#include "services/web/LoginName.h"

#include <algorithm>
#include <cctype>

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

std::optional<std::string> NormalizeEmail(const std::string& text) {
    std::size_t at = text.find('@');
    if (at == 0 || at == std::string::npos || text.find('@', at + 1) != std::string::npos) return std::nullopt;
    std::string domain = text.substr(at + 1);
    std::size_t dot = domain.find('.');
    if (dot == std::string::npos || dot == 0 || domain.back() == '.') return std::nullopt;
    if (text.size() > kMaxEmail) return std::nullopt;
    for (unsigned char c : text)
        if (std::isspace(c) || std::iscntrl(c)) return std::nullopt;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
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
    std::string trimmed = Trim(text);
    if (trimmed.find('@') != std::string::npos) return NormalizeEmail(trimmed);
    return NormalizePhone(trimmed);
}

}  // namespace web
