#pragma once
// An e-mail address as RFC 5322 writes it, parsed the way mail platforms accept it:
//   addr-spec:  local-part "@" domain
//     local-part: dot-atom ("first.last+tag") or quoted string ("\"john doe\"")
//     domain:     dot-atom ("mail.example.com") or domain literal ("[192.168.0.1]")
//   name-addr:  display-name "<" addr-spec ">"   ("Bob Smith <bob@example.com>")
// Blanks and (comments) are allowed around the parts, as the RFC allows, and are not part of
// Address(). Non-ASCII UTF-8 letters are allowed in atoms (RFC 6532); invalid UTF-8 is not.
// A dot-atom has no leading, trailing or doubled dot, so "user@example.com." does not parse.
//
// The test of a typed-in address: parse the text and compare Address() with the text
// trimmed of blanks; a display name, comments or inner blanks make them differ.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class MailAddress {
public:
    static std::optional<MailAddress> Parse(std::string_view text);
    // The test of a typed-in address: true when the text, trimmed of blanks, is exactly one
    // address (no display name, comments or inner blanks, no trailing dot). The game's sign-up
    // and the web service both judge addresses by it.
    static bool IsTypedAddress(std::string_view text);

    // "local@domain", exactly as written (a quoted local part keeps its quotes).
    const std::string& Address() const { return address_; }
    const std::string& User() const { return user_; }
    const std::string& Host() const { return host_; }
    // The display name without its quotes; empty without one.
    const std::string& DisplayName() const { return displayName_; }

private:
    MailAddress(std::string user, std::string host, std::string displayName);

    std::string user_;
    std::string host_;
    std::string displayName_;
    std::string address_;
};

}  // namespace engine
