#pragma once
// The portal's pages are written as HTML with holes: {{name}} takes a text, escaped; {{{name}}}
// takes a piece of HTML this service made itself. A hole without a value is left empty, and a
// value is never searched for holes again, so nothing a client logged can open one.
#include <map>
#include <string>
#include <string_view>

namespace web {

class HtmlTemplate {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static std::string Fill(std::string_view page, const Values& values);
};

}  // namespace web
