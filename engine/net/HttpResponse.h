#pragma once
// The outcome of one HTTP exchange as HttpClient reports it to its callers.
#include <string>

namespace engine {

// How an exchange ended. Callers judge on this, not on the status code alone:
//   Success             - a response arrived with a status below 400;
//   ConnectionError     - no response: the host could not be resolved or reached, the connection
//                         broke, TLS failed or the request timed out;
//   ProtocolError       - a response arrived with a status of 400 or above;
//   DataProcessingError - a response arrived but its body could not be received or decoded.
// InProgress is only ever seen on a request that has not finished.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// The outcome's name as written in log lines ("Success", "ProtocolError", ...).
const char* HttpResultName(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    // 0 when no response arrived.
    long statusCode = 0;
    // Empty on Success. "Cannot connect to destination host" for a refused or unreachable host,
    // "HTTP/1.1 500 Internal Server Error" and the like for an error status.
    std::string error;
    // The response body as received, also on ProtocolError.
    std::string body;
};

}  // namespace engine
