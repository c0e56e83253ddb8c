#pragma once
// The current Unix time and the test of a typed-in e-mail address.
#include <cstdint>
#include <string_view>

namespace Helpers {

class Utils {
public:
    // Whole seconds from 1970-01-01 00:00:00 UTC to now (engine::UtcClock), the fraction cut
    // off. 64-bit, so that it does not wrap in 2038.
    static std::int64_t GetUnixTime();

    // True when the text, trimmed of blanks, is one plain address "local@domain": it must not
    // end with ".", and the mail-address parser must read the whole text as exactly that address
    // (a display name, a comment or an inner blank makes it false).
    static bool IsEmail(std::string_view email);
};

}  // namespace Helpers
