#pragma once
// The account, score and cloud-save operations of the service. Each takes the caller's device
// (its "Device" header) and the request body, and answers with the envelope of ApiEnvelope.
// They block on password hashing and storage, so the server runs them on its worker threads.
#include <cstdint>
#include <optional>
#include <string>

#include "services/web/PasswordHasher.h"
#include "services/web/StorageRecords.h"
#include "services/web/WebResponse.h"

namespace web {

class Storage;
class PasswordSignIn;

// Who sends a request.
struct Caller {
    std::string device;   // its "Device" header
    std::string address;  // the client's IP address
    // Its "Time" header (100 ns ticks since the year 1), when it sent a readable one.
    std::optional<std::int64_t> time;
};

class ApiEndpoints {
public:
    ApiEndpoints(Storage& storage, const PasswordHasher& hasher, PasswordSignIn& signIn);

    // "home/login": {"email", "password"} -> {"user_id", "name"}; binds the device to the account.
    // 429 while the throttle holds the login name or the address back.
    WebResponse Login(const Caller& caller, const std::string& body);
    // "home/signup": {"name", "email", "password"} -> {"user_id"}; binds the device. 409 when the
    // e-mail address or phone number already has an account.
    WebResponse SignUp(const Caller& caller, const std::string& body);
    // "home/score": {} -> the six ratings of ScoreRule for the device's account.
    WebResponse Score(const std::string& device, const std::string& body);
    // "home/saveJson": {"key", "data"} -> {"file": key}; the value replaces any earlier one.
    WebResponse SaveJson(const std::string& device, const std::string& body);
    // "home/getSave": -> [{"key", "data"}, ...] of the device's account, in key order.
    WebResponse GetSave(const std::string& device);
    // "home/deleteAccount": {} -> {"user_id"}; deletes the account the device is signed in to,
    // with everything kept of it (devices, sessions, saves, logs, running totals). Only that
    // account can be deleted this way: the device acts for no other, and for nobody afterwards.
    WebResponse DeleteAccount(const std::string& device, const std::string& body);

private:
    // The account the device is signed in to; otherwise none and refusal holds the 403 answer.
    std::optional<std::int64_t> SignedInAccount(const std::string& device, WebResponse& refusal);

    Storage& storage_;
    const PasswordHasher& hasher_;
    PasswordSignIn& signIn_;
};

}  // namespace web
