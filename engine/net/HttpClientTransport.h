#pragma once
// The real HTTP transport: an HttpClient (libcurl's multi interface, TLS verified).
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"

namespace engine {

class HttpClientTransport : public HttpTransport {
public:
    void Get(const std::string& url, const HttpHeaders& headers, HttpCallback callback) override;
    void Post(const std::string& url, const HttpHeaders& headers, std::string body, HttpCallback callback) override;
    void Poll() override;
    std::size_t InFlight() const override;

    // For tools and tests that wait for the network outside the frame loop.
    HttpClient& Client() { return client_; }

private:
    HttpClient client_;
};

}  // namespace engine
