#pragma once
// Every JSON answer of the service has the same five keys, in this order:
//   "Status"  true when the service did what was asked;
//   "code"    the service's result code: the HTTP status that fits the outcome (200, 401, 409...);
//   "Errors"  texts that say what was wrong, empty on success;
//   "Message" a short summary;
//   "Result"  the payload, null when there is none.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/web/WebResponse.h"

namespace web {

class ApiEnvelope {
public:
    using Json = nlohmann::ordered_json;

    // HTTP 200, Status true.
    static WebResponse Ok(Json result, const std::string& message);
    // HTTP 200, Status true, with "Result" written as JSON text by writeResult straight into the
    // body: for large payloads that need no document of their own.
    static WebResponse Ok(const std::string& message, const std::function<void(std::string& body)>& writeResult);
    // HTTP 200, Status false: a request the service understood and turned down, such as a wrong
    // password. The game reads such bodies, so they travel with a success status.
    static WebResponse Refused(int code, const std::string& message, const std::string& error);
    // An HTTP error status with the envelope as body; code = the status.
    static WebResponse Error(int status, const std::string& error);
    // The standard reason phrase of a status ("Conflict" for 409).
    static std::string Reason(int status);
};

}  // namespace web
