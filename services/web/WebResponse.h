#pragma once
// One HTTP response as the service's handlers produce it, free of the HTTP library.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace web {

struct WebResponse {
    WebResponse() = default;
    WebResponse(int status, std::string body, std::string contentType = "application/json")
        : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Sent as Retry-After when above 0.
    long long retryAfterSeconds = 0;
    // Further headers (name, value), sent as given: cookies, security policies, redirects.
    std::vector<std::pair<std::string, std::string>> headers;
};

// Handlers answer through this exactly once, from any thread.
using Respond = std::function<void(WebResponse)>;

}  // namespace web
