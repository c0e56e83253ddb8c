#pragma once
// Decides what answers a request: the configuration document at "/marvolt.json", the parents'
// portal under "/parents" (handed to its own router), and under "/api/" the seven operations of
// the game's client. Checks, in this order, and answers the
// first that fails:
//   x-api-key matches the service's key           else 401
//   the path is one of the operations             else 404
//   the method is the operation's                 else 405
//   "Device" is present (1..256 bytes of UTF-8)   else 400
//   "Time" is a decimal number (log operations)   else 400
//   the body is the operation's JSON              else 400
// A refused request changes nothing.
//
// Sign-in and sign-up run through runHashing (the password-hashing threads, answered 503 at
// once when it takes no more), score and save operations through runBlocking (the worker
// threads), so that no save waits behind a password hash; the log operations go to the
// ActionLogWriter and are answered once stored. respond may be called on any thread.
#include <functional>
#include <string>

#include "services/web/WebRequest.h"
#include "services/web/WebResponse.h"

namespace web {

class ApiEndpoints;
class ActionLogWriter;

class ServiceRouter {
public:
    using RunBlocking = std::function<void(std::function<void()>)>;
    // False when the job was not taken.
    using TryRunBlocking = std::function<bool(std::function<void()>)>;
    using Handler = std::function<void(const WebRequest&, Respond)>;

    // portal: answers the paths under /parents; none leaves them unknown (404).
    ServiceRouter(std::string apiKey, std::string configDocument, ApiEndpoints& endpoints, ActionLogWriter& logWriter,
                  RunBlocking runBlocking, TryRunBlocking runHashing, Handler portal = nullptr);

    void Handle(const WebRequest& request, Respond respond);

private:
    void HandleApi(const WebRequest& request, const std::string& operation, Respond respond);
    void HandleLogs(const WebRequest& request, bool bulk, const std::string& device, Respond respond);
    void RunEndpoint(std::function<WebResponse()> endpoint, Respond respond);
    void RunHashingEndpoint(std::function<WebResponse()> endpoint, Respond respond);
    bool KeyMatches(const WebRequest& request) const;

    std::string apiKey_;
    std::string configDocument_;
    ApiEndpoints& endpoints_;
    ActionLogWriter& logWriter_;
    RunBlocking runBlocking_;
    TryRunBlocking runHashing_;
    Handler portal_;
};

}  // namespace web
