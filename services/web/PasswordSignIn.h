#pragma once
// The one password check behind every sign-in, the game's and the parents' portal's alike: the
// login name in its normal form, the failed-sign-in limits, and argon2id against the stored hash.
// A login with no account is checked against a dummy hash, so that it answers as slowly as a
// wrong password and the timing does not tell which accounts exist. Blocks for a hash.
#include <cstdint>
#include <optional>
#include <string>

#include "services/web/PasswordHasher.h"
#include "services/web/StorageRecords.h"

namespace web {

class Storage;
class SignInThrottle;

class PasswordSignIn {
public:
    struct Outcome {
        // The account, when the password is its own.
        std::optional<Account> account;
        // Seconds until the limits let this login or address try again; none when they did.
        std::optional<std::int64_t> retryAfterSeconds;
    };

    PasswordSignIn(Storage& storage, const PasswordHasher& hasher, SignInThrottle& throttle);

    // email: an e-mail address or phone number as typed; address: the client's IP address.
    Outcome Try(const std::string& email, const std::string& password, const std::string& address);

private:
    Storage& storage_;
    const PasswordHasher& hasher_;
    SignInThrottle& throttle_;
    std::string dummyHash_;
};

}  // namespace web
