#pragma once
// What a client of a web service needs of HTTP: start a GET or a POST, and a pump that runs the
// completion callbacks of finished requests on the calling thread. HttpClientTransport is the
// real one (libcurl); tests script their own to decide every answer.
#include <cstddef>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine {

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Get(const std::string& url, const HttpHeaders& headers, HttpCallback callback) = 0;
    virtual void Post(const std::string& url, const HttpHeaders& headers, std::string body, HttpCallback callback) = 0;
    // Moves requests along without blocking and runs the callbacks of those that finished.
    virtual void Poll() = 0;
    virtual std::size_t InFlight() const = 0;
};

}  // namespace engine
