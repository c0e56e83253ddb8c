#pragma once
// One HTTP response as the service's handlers produce it, free of the HTTP library.
#include <functional>
#include <string>

namespace web {

struct WebResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// Handlers answer through this exactly once, from any thread.
using Respond = std::function<void(WebResponse)>;

}  // namespace web
