#pragma once
// Limits failed sign-ins, so that passwords cannot be guessed at the speed of the hashing:
// per account (its login name, known or not, so the limit tells nothing about which accounts
// exist) and per client address. Failures are counted in fixed windows in the database, so
// every service instance on one PostgreSQL database shares the same counts.
//
// Once a counter reaches its limit, sign-ins under it are refused until its window ends; a
// successful sign-in clears the account's counter (not the address's).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace web {

class Storage;

class SignInThrottle {
public:
    struct Limits {
        std::int64_t accountFailures = 10;
        std::int64_t addressFailures = 100;
        std::int64_t windowSeconds = 15 * 60;
    };
    using Clock = std::function<std::int64_t()>;  // Unix seconds

    SignInThrottle(Storage& storage, Limits limits, Clock clock = nullptr);

    // Seconds until a sign-in for this login from this address may be tried again; none when it may now.
    std::optional<std::int64_t> RetryAfter(const std::string& login, const std::string& address);
    void Failed(const std::string& login, const std::string& address);
    void Succeeded(const std::string& login);

    const Limits& Limit() const { return limits_; }

private:
    std::optional<std::int64_t> Wait(const std::string& subject, std::int64_t limit, std::int64_t now);

    Storage& storage_;
    Limits limits_;
    Clock clock_;
};

}  // namespace web
