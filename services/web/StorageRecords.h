#pragma once
// Plain records that cross the storage boundary.
#include <cstdint>
#include <optional>
#include <string>

namespace web {

struct Account {
    std::int64_t id = 0;
    std::string login;  // normalised e-mail address or phone number
    std::string name;
    std::string passwordHash;  // argon2id, libsodium's string form
};

struct SaveEntry {
    std::string key;
    std::string data;
};

struct ActionLogRecord {
    std::string device;
    std::string type;
    std::string data;
    // When the action happened: the "Time" value the game sent with it (ticks of 100 ns since
    // the year 1). None for a queued action whose first attempt never left the device.
    std::optional<std::int64_t> actionTime;
    // The "Time" header of the request that delivered it.
    std::int64_t requestTime = 0;
    bool bulk = false;
    // The device stops acting for its account once this record is stored (sign-out).
    bool endsSession = false;
    // Filled in by storage: the account the device was bound to when the record was stored.
    std::optional<std::int64_t> accountId;
};

// Failed sign-ins counted under one subject since windowStart (Unix seconds).
struct FailureCount {
    std::int64_t count = 0;
    std::int64_t windowStart = 0;
};

}  // namespace web
