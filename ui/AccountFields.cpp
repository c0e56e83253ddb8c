/*
 * Turns the typed text of one form field into a Check, built by Accepted or Refused. No state is
 * kept, so the fields can be judged in whatever order.
 */
#include "ui/AccountFields.h"

#include "core/Utils.h"

namespace UI {
namespace {

AccountFields::Check Accepted(std::string value) { return {true, std::move(value), {}, std::nullopt}; }

AccountFields::Check Refused(std::string_view warning, std::optional<std::string_view> key) { return {false, {}, warning, key}; }

}  // namespace

std::size_t AccountFields::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so the two bytes D8 B9 of an
    // Arabic letter count once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

AccountFields::Check AccountFields::Username(std::string_view text) {
    // The bound is exclusive: two characters are refused, three are taken.
    if (CharacterCount(text) > kUsernameMoreThan) return Accepted(std::string(text));
    return Refused("InvalidUsername", std::nullopt);
}

AccountFields::Check AccountFields::Email(std::string_view text, std::string_view emailKey) {
    if (!text.empty() && Helpers::Utils::IsEmail(text)) return Accepted(std::string(text));
    // The Check holds a view of emailKey, not a copy, so the caller's string must outlive it.
    return Refused("InvalidEmail", emailKey);
}

AccountFields::Check AccountFields::Phone(std::string_view text) {
    if (CharacterCount(text) == kPhoneLength) return Accepted(std::string(kCountryPrefix) + std::string(text));
    return Refused("InvalidPhone", "incorrect_phone");
}

AccountFields::Check AccountFields::Password(std::string_view text) {
    if (CharacterCount(text) > kPasswordMoreThan) return Accepted(std::string(text));
    return Refused("InvalidPassword", "incorrect_password");
}

}  // namespace UI
