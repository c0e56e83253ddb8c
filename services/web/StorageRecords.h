#pragma once
// Plain records that cross the storage boundary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

namespace web {

// A signed-in visit of the parents' portal.
struct PortalSession {
    std::int64_t accountId = 0;
    // The value every form of the visit must send back, so that another site cannot post them.
    std::string formToken;
    std::int64_t expiresAt = 0;  // Unix seconds
};

// One stored action as the portal reads it.
struct LoggedAction {
    std::int64_t id = 0;
    std::string device;
    std::string type;
    std::string data;
    std::optional<std::int64_t> actionTime;  // ticks, by the device's clock
    std::int64_t requestTime = 0;
    std::int64_t receivedAt = 0;  // Unix seconds

    // The action's own time, or, when it never had one, the time of the request that brought it.
    std::int64_t Ticks() const { return actionTime.value_or(requestTime); }
};

// What one account did on one day (UTC), from the actions logged with their time.
struct DayActivity {
    std::int64_t day = 0;  // days since 1 January of the year 1
    std::int64_t actions = 0;
    // Minutes of the clock in which at least one action was logged.
    std::int64_t activeMinutes = 0;
};

// Everything kept for an account but its password hash.
struct AccountData {
    Account account;
    std::int64_t createdAt = 0;  // Unix seconds
    std::vector<std::string> devices;
    std::vector<SaveEntry> saves;
    std::vector<LoggedAction> actions;
};

}  // namespace web
