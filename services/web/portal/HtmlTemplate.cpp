/*
 * Fills a page's holes in a single pass from left to right, appending to a separate output, so
 * inserted values are not scanned.
 */
#include "services/web/portal/HtmlTemplate.h"

#include "services/web/portal/Html.h"

namespace web {

std::string HtmlTemplate::Fill(std::string_view page, const Values& values) {
    std::string out;
    out.reserve(page.size() * 2);
    std::size_t at = 0;
    while (at < page.size()) {
        std::size_t open = page.find("{{", at);
        if (open == std::string_view::npos) break;
        // Three braces are tested for first, because they also begin with two.
        const bool raw = page.compare(open, 3, "{{{") == 0;
        const std::string_view close = raw ? "}}}" : "}}";
        std::size_t nameStart = open + close.size();
        std::size_t end = page.find(close, nameStart);
        // A hole that is never closed ends the search, and the rest is copied unchanged.
        if (end == std::string_view::npos) break;
        out.append(page.substr(at, open - at));
        auto value = values.find(page.substr(nameStart, end - nameStart));
        if (value != values.end()) out += raw ? value->second : Html::Escape(value->second);
        at = end + close.size();
    }
    out.append(page.substr(at));
    return out;
}

}  // namespace web
