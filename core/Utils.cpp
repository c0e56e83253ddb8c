#include "core/Utils.h"

#include "engine/services/MailAddress.h"
#include "engine/services/UtcClock.h"

namespace Helpers {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::int64_t Utils::GetUnixTime() { return engine::UtcClock::UnixSeconds(); }

bool Utils::IsEmail(std::string_view email) {
    const std::string_view trimmed = Trimmed(email);
    if (!trimmed.empty() && trimmed.back() == '.') return false;
    const auto parsed = engine::MailAddress::Parse(email);
    return parsed && parsed->Address() == trimmed;
}

}  // namespace Helpers
