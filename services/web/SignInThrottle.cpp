/*
 * Decides from stored failure counts whether a sign-in must wait, and for how long. RetryAfter
 * reads the counters that Failed raises, one for the login and one for the address, and Succeeded
 * clears the login's.
 */
#include "services/web/SignInThrottle.h"

#include <algorithm>
#include <ctime>

#include "services/web/Storage.h"

namespace web {
namespace {

// The prefixes keep a login that looks like an address from sharing that address's counter.
std::string AccountSubject(const std::string& login) { return "account:" + login; }
std::string AddressSubject(const std::string& address) { return "address:" + address; }

}  // namespace

SignInThrottle::SignInThrottle(Storage& storage, Limits limits, Clock clock)
    : storage_(storage), limits_(limits), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::int64_t(std::time(nullptr)); };
}

std::optional<std::int64_t> SignInThrottle::Wait(const std::string& subject, std::int64_t limit, std::int64_t now) {
    auto failures = storage_.SignInFailures(subject, now - limits_.windowSeconds);
    if (!failures || failures->count < limit) return std::nullopt;
    // With a window begun at 1000 and lasting 900 seconds, a call at 1300 gives 600. The floor of
    // 1 keeps a refusal from asking for a wait of zero.
    return std::max<std::int64_t>(1, failures->windowStart + limits_.windowSeconds - now);
}

std::optional<std::int64_t> SignInThrottle::RetryAfter(const std::string& login, const std::string& address) {
    const std::int64_t now = clock_();
    auto account = Wait(AccountSubject(login), limits_.accountFailures, now);
    auto client = Wait(AddressSubject(address), limits_.addressFailures, now);
    // Both limits must have lapsed, so the longer wait counts.
    if (account && client) return std::max(*account, *client);
    return account ? account : client;
}

void SignInThrottle::Failed(const std::string& login, const std::string& address) {
    const std::int64_t now = clock_();
    storage_.CountSignInFailure(AccountSubject(login), now, limits_.windowSeconds);
    storage_.CountSignInFailure(AddressSubject(address), now, limits_.windowSeconds);
}

void SignInThrottle::Succeeded(const std::string& login) { storage_.ClearSignInFailures(AccountSubject(login)); }

}  // namespace web
