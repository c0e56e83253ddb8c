/*
 * Forwards the Unix time to the engine's UTC clock and the address test to its mail parser.
 */
#include "core/Utils.h"

#include "engine/services/MailAddress.h"
#include "engine/services/UtcClock.h"

namespace Helpers {

std::int64_t Utils::GetUnixTime() { return engine::UtcClock::UnixSeconds(); }

bool Utils::IsEmail(std::string_view email) { return engine::MailAddress::IsTypedAddress(email); }

}  // namespace Helpers
