#include "services/web/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/data/Utf8.h"

namespace web {
namespace {

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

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

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view text) {
    if (!engine::Utf8::IsWellFormed(text)) {
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (!NeedsEscape(c)) continue;
        out.append(text, plainFrom, at - plainFrom);
        AppendEscape(out, c);
        plainFrom = at + 1;
    }
    out.append(text, plainFrom, text.size() - plainFrom);
    out += '"';
}

}  // namespace web
