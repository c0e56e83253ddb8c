/*
 * Adapts HttpClient to the HttpTransport interface: calls are forwarded to the one client it owns,
 * body and callback are moved along rather than copied, and finished requests report from inside
 * Poll.
 */
#include "engine/net/HttpClientTransport.h"

#include <utility>

namespace engine {

void HttpClientTransport::Get(const std::string& url, const HttpHeaders& headers, HttpCallback callback) {
    client_.Get(url, headers, std::move(callback));
}

void HttpClientTransport::Post(const std::string& url, const HttpHeaders& headers, std::string body,
                               HttpCallback callback) {
    client_.Post(url, headers, std::move(body), std::move(callback));
}

void HttpClientTransport::Poll() { client_.Poll(); }

std::size_t HttpClientTransport::InFlight() const { return client_.InFlight(); }

}  // namespace engine
