#pragma once
// The rules of the account forms' fields (sign-in and sign-up), one function per field: whether
// the typed text is taken, the value it gives, and how a refusal is told (the warning logged and
// the text key of the field's error label; none keeps the label's own text).
//
// Lengths count characters (Unicode code points), so an Arabic name of three letters is three
// characters. A phone number is a Saudi mobile number typed without the country code: exactly
// ten characters, kept as "+966" followed by them. The e-mail test is the one the sign-up button
// and the web service use (Utils::IsEmail), so a form never takes an address the service refuses.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace UI {

class AccountFields {
public:
    static constexpr std::size_t kUsernameMoreThan = 2;
    static constexpr std::size_t kPhoneLength = 10;
    static constexpr std::size_t kPasswordMoreThan = 5;
    static constexpr std::string_view kCountryPrefix = "+966";

    struct Check {
        bool ok = false;
        std::string value;                    // the accepted value; empty when refused
        std::string_view warning;             // logged when refused
        std::optional<std::string_view> key;  // the error label's text key when refused
    };

    static Check Username(std::string_view text);
    // emailKey: "incorrect_email" on the sign-in tab, "check_email" on the sign-up tab.
    static Check Email(std::string_view text, std::string_view emailKey);
    static Check Phone(std::string_view text);
    static Check Password(std::string_view text);

    static std::size_t CharacterCount(std::string_view text);
};

}  // namespace UI
