/*
 * Hashes a password with argon2id at the cost held by the object, and checks one against a stored
 * hash string. Verify takes the salt and cost from that string and not from cost_, so hashes made
 * at different costs work side by side.
 */
#include "services/web/PasswordHasher.h"

#include <sodium.h>

#include <stdexcept>

namespace web {

PasswordHasher::Cost PasswordHasher::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHasher::Cost PasswordHasher::Minimal() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

PasswordHasher::PasswordHasher(Cost cost) : cost_(cost) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

std::optional<std::string> PasswordHasher::Hash(const std::string& password) const {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost_.operations, cost_.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out);
}

bool PasswordHasher::Verify(const std::string& hash, const std::string& password) const {
    // crypto_pwhash_STRBYTES counts the ending zero byte, so a text of that length or more cannot
    // have come from Hash.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace web
