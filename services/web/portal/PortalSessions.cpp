/*
 * Creates, finds and ends visits using two independent random tokens. Start sends the first to the
 * browser in the cookie and stores only its hash, while the second, the form token, is kept in the
 * session record for the forms. Find and End hash the cookie's value again to reach the same
 * record.
 */
#include "services/web/portal/PortalSessions.h"

#include <sodium.h>

#include <ctime>

#include "services/web/Storage.h"
#include "services/web/WebRequest.h"

namespace web {
namespace {

constexpr std::size_t kTokenBytes = 32;

std::string Hex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a closing zero byte, hence the extra place that is removed
    // afterwards: 32 bytes need 65 places and give 64 characters.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

PortalSessions::PortalSessions(Storage& storage, std::int64_t lifetimeSeconds, bool secureCookies, Clock clock)
    : storage_(storage), lifetimeSeconds_(lifetimeSeconds), secureCookies_(secureCookies), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::int64_t(std::time(nullptr)); };
}

std::string PortalSessions::RandomToken() {
    unsigned char bytes[kTokenBytes];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

// No key or salt is used, so one token always gives the same hash; lookups depend on that.
std::string PortalSessions::HashOf(const std::string& token) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
    return Hex(hash, sizeof hash);
}

// Sizes are compared first because sodium_memcmp reads a.size() bytes from both. Two empty strings
// do not match, so a form without a token is refused.
bool PortalSessions::SameToken(const std::string& a, const std::string& b) {
    return a.size() == b.size() && !a.empty() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string PortalSessions::CookieHeader(const std::string& value, std::int64_t maxAge) const {
    // Path /parents: the game's API never sees the cookie.
    return std::string(kCookieName) + "=" + value + "; Path=/parents; Max-Age=" + std::to_string(maxAge) +
           "; HttpOnly; SameSite=Strict" + (secureCookies_ ? "; Secure" : "");
}

// Cookie and record expire together: at time 1000 with a lifetime of 3600, the record ends at 4600
// and Max-Age is 3600.
PortalSessions::Started PortalSessions::Start(std::int64_t accountId) {
    const std::int64_t now = clock_();
    const std::string token = RandomToken();
    PortalSession session{accountId, RandomToken(), now + lifetimeSeconds_};
    storage_.CreatePortalSession(HashOf(token), session, now);
    return {session, CookieHeader(token, lifetimeSeconds_)};
}

std::optional<PortalSession> PortalSessions::Find(const WebRequest& request) {
    const std::string token = CookieOf(request);
    // A real token is exactly this long; anything else is not looked up at all.
    if (token.size() != kTokenBytes * 2) return std::nullopt;
    return storage_.FindPortalSession(HashOf(token), clock_());
}

// The returned value has the same name and path as the original cookie, without which the browser
// would not replace it; Max-Age=0 removes it. Works without a cookie too.
std::string PortalSessions::End(const WebRequest& request) {
    const std::string token = CookieOf(request);
    if (!token.empty()) storage_.DeletePortalSession(HashOf(token));
    return CookieHeader("", 0);
}

// Walks the pairs between semicolons; the first match wins. In "a=1; marvolt_parent=xyz" the
// second pair starts at 5, the prefix takes 15 characters and the end is 23, leaving 3: "xyz".
std::string PortalSessions::CookieOf(const WebRequest& request) {
    const std::string* header = request.Header("cookie");
    if (!header) return "";
    const std::string prefix = std::string(kCookieName) + "=";
    std::size_t at = 0;
    while (at < header->size()) {
        while (at < header->size() && (*header)[at] == ' ') ++at;
        std::size_t end = header->find(';', at);
        if (end == std::string::npos) end = header->size();
        if (header->compare(at, prefix.size(), prefix) == 0) return header->substr(at + prefix.size(), end - at - prefix.size());
        at = end + 1;
    }
    return "";
}

}  // namespace web
