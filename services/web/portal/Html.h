#pragma once
// Text made safe to stand in an HTML page, as element content or a quoted attribute value.
#include <string>
#include <string_view>

namespace web {

class Html {
public:
    // & < > " ' as character references; bytes that are not well-formed UTF-8 as U+FFFD.
    static std::string Escape(std::string_view text);
};

}  // namespace web
