#include "services/web/portal/Html.h"

#include "engine/data/Utf8.h"

namespace web {

std::string Html::Escape(std::string_view text) {
    // Logged texts come from the game's clients: a bad byte must not break the page's encoding.
    const std::string input = engine::Utf8::IsWellFormed(text) ? std::string(text) : engine::Utf8::Sanitize(text);
    std::string out;
    out.reserve(input.size());
    for (char c : input) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '\0': out += "\xEF\xBF\xBD"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace web
