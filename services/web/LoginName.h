#pragma once
// An account is found by the e-mail address or phone number it was made with. Both are stored in
// one normal form so that " Ada@Example.org" and "ada@example.org", or "+966 50-123-4567" and
// "+966501234567", or "ÄDA@example.org" and "äda@example.org", name the same account.
#include <optional>
#include <string>

namespace web {

class LoginName {
public:
    // The normal form, or none when the text is neither an e-mail address nor a phone number.
    //   e-mail: what the game's sign-up takes (engine::MailAddress::IsTypedAddress), at most
    //           254 bytes; case-folded in full Unicode (CaseFolding).
    //   phone:  an optional leading "+" and 6 to 20 digits, Arabic-Indic, Persian and
    //           full-width digits read as ASCII ones; blanks, "-", "(" and ")" dropped.
    static std::optional<std::string> Normalize(const std::string& text);
};

}  // namespace web
