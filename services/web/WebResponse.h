#pragma once
// One HTTP response as the service's handlers produce it, free of the HTTP library.
#include <functional>
#include <string>

namespace web {

struct WebResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Sent as Retry-After when above 0.
    long long retryAfterSeconds = 0;
};

// Handlers answer through this exactly once, from any thread.
using Respond = std::function<void(WebResponse)>;

}  // namespace web
