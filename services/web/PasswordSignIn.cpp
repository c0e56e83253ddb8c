/*
 * Runs one sign-in attempt: the login is normalised, the throttle is asked before anything else so
 * that a blocked attempt costs no look-up and no hash, and the result is then reported back to the
 * throttle.
 */
#include "services/web/PasswordSignIn.h"

#include "services/web/LoginName.h"
#include "services/web/SignInThrottle.h"
#include "services/web/Storage.h"

namespace web {

PasswordSignIn::PasswordSignIn(Storage& storage, const PasswordHasher& hasher, SignInThrottle& throttle)
    : storage_(storage), hasher_(hasher), throttle_(throttle), dummyHash_(hasher.Hash("no account has this").value_or("")) {}

PasswordSignIn::Outcome PasswordSignIn::Try(const std::string& email, const std::string& password,
                                            const std::string& address) {
    auto login = LoginName::Normalize(email);
    // Texts that are no login at all share one counter; they can open no account anyway.
    const std::string subject = login.value_or("");
    if (auto wait = throttle_.RetryAfter(subject, address)) return {std::nullopt, wait};
    auto account = login ? storage_.FindAccount(*login) : std::nullopt;
    // Verify stands before the account test because || stops at the first true operand: the other
    // order would skip the hash for a login with no account.
    if (!hasher_.Verify(account ? account->passwordHash : dummyHash_, password) || !account) {
        throttle_.Failed(subject, address);
        return {};
    }
    throttle_.Succeeded(subject);
    return {account, std::nullopt};
}

}  // namespace web
