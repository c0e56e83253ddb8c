/*
 * Splits a form body into fields once, at construction, and answers lookups by name from the map.
 * Pairs are split before they are decoded, so an encoded & or = stays part of its value.
 */
#include "services/web/portal/FormFields.h"

namespace web {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

FormFields::FormFields(std::string_view body) {
    std::size_t at = 0;
    while (at <= body.size()) {
        std::size_t end = body.find('&', at);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(at, end - at);
        std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            std::string name = Decode(pair.substr(0, equals));
            std::string value = equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1));
            // emplace leaves an existing entry alone, which keeps the first value of a repeated
            // name.
            fields_.emplace(std::move(name), std::move(value));
        }
        at = end + 1;
    }
}

const std::string& FormFields::Get(std::string_view name) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string kNone;
    auto found = fields_.find(name);
    return found == fields_.end() ? kNone : found->second;
}

std::string FormFields::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace web
