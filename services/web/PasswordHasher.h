#pragma once
// Passwords are kept only as argon2id hashes in libsodium's self-describing string form, so the
// cost can be raised later without breaking the hashes already stored.
#include <cstddef>
#include <optional>
#include <string>

namespace web {

class PasswordHasher {
public:
    struct Cost {
        unsigned long long operations;
        std::size_t memoryBytes;
    };
    // libsodium's interactive cost: about 64 MiB and a few tens of milliseconds per hash.
    static Cost Interactive();
    // The least cost libsodium allows; for tests only.
    static Cost Minimal();

    explicit PasswordHasher(Cost cost = Interactive());
    // None only when the machine is out of memory.
    std::optional<std::string> Hash(const std::string& password) const;
    bool Verify(const std::string& hash, const std::string& password) const;

private:
    Cost cost_;
};

}  // namespace web
