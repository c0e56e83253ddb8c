#pragma once
// Signed-in visits of the parents' portal. The browser holds a random token in an HttpOnly,
// SameSite=Strict cookie; the database holds only the token's hash, the account and the expiry,
// so that every service on one database knows every visit, and a copy of the database opens none.
// Each visit also has a form token, which every form must send back.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "services/web/StorageRecords.h"

namespace web {

class Storage;
struct WebRequest;

class PortalSessions {
public:
    static constexpr char kCookieName[] = "marvolt_parent";
    using Clock = std::function<std::int64_t()>;  // Unix seconds

    // secureCookies: the portal is reached over TLS, so the cookie must never travel without it.
    PortalSessions(Storage& storage, std::int64_t lifetimeSeconds, bool secureCookies, Clock clock = nullptr);

    struct Started {
        PortalSession session;
        std::string setCookie;  // the Set-Cookie header's value
    };
    Started Start(std::int64_t accountId);
    // The visit whose cookie the request carries, when it is known and has not expired.
    std::optional<PortalSession> Find(const WebRequest& request);
    // Forgets the request's visit; returns the Set-Cookie value that clears the cookie.
    std::string End(const WebRequest& request);

    // The value of the portal's cookie in the request, empty when it has none.
    static std::string CookieOf(const WebRequest& request);
    // Compares in constant time.
    static bool SameToken(const std::string& a, const std::string& b);

private:
    static std::string RandomToken();
    static std::string HashOf(const std::string& token);
    std::string CookieHeader(const std::string& value, std::int64_t maxAge) const;

    Storage& storage_;
    std::int64_t lifetimeSeconds_;
    bool secureCookies_;
    Clock clock_;
};

}  // namespace web
