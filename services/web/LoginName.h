#pragma once
// An account is found by the e-mail address or phone number it was made with. Both are stored in
// one normal form so that " Ada@Example.org" and "ada@example.org", or "+966 50-123-4567" and
// "+966501234567", name the same account.
#include <optional>
#include <string>

namespace web {

class LoginName {
public:
    // The normal form, or none when the text is neither an e-mail address nor a phone number.
    //   e-mail: one "@" with text on both sides, a "." in the domain, no blanks; lower-cased.
    //   phone:  an optional leading "+" and 6 to 20 digits; blanks, "-", "(" and ")" dropped.
    static std::optional<std::string> Normalize(const std::string& text);
};

}  // namespace web
