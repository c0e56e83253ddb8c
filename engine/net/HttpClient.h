#pragma once
// Non-blocking HTTP client on libcurl's multi interface.
//
// Get and Post start a request and return at once; any number may be in flight. Nothing happens
// until Poll is called: Poll moves every transfer along as far as it can without waiting and runs
// the completion callbacks of the ones that finished, on the calling thread, from inside Poll.
// The game calls Poll once per frame from its main loop, so callbacks always run on the main
// thread and never from inside Get or Post (even a malformed URL is reported by the next Poll).
//
// TLS peers and host names are verified against the system's certificate store. Redirects are
// not followed: a 3xx answer is reported as it came, so request headers (the service's access
// key among them) never travel to a host the caller did not name.
//
// One client belongs to one thread. Destroying it abandons the requests still in flight without
// calling their callbacks. A callback must not destroy the client that runs it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpResponse.h"

namespace engine {

// Request headers in the order they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    // A request is given up, as ConnectionError "Request timeout", when it takes longer than
    // the stall limit to connect, or moves fewer than kStallBytesPerSecond bytes a second (up or
    // down) for that long. There is no limit on the whole exchange: on a slow link that keeps
    // moving, a large body takes as long as it takes.
    static constexpr double kDefaultStallSeconds = 30.0;
    static constexpr long kStallBytesPerSecond = 100;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The stall limit for requests started after the call, in whole seconds (rounded up); 0
    // means no limit.
    void SetStallSeconds(double seconds);
    double StallSeconds() const;

    void Get(const std::string& url, const HttpHeaders& headers, HttpCallback callback);
    void Post(const std::string& url, const HttpHeaders& headers, std::string body, HttpCallback callback);

    // Drives every transfer without blocking and runs the callbacks of those that finished.
    void Poll();
    // Number of requests started and not yet reported.
    std::size_t InFlight() const;

    // Polls until nothing is in flight (requests started by callbacks included) or the time is up.
    // Blocks: for tools and tests only, never in the game loop. True when everything finished.
    bool WaitAll(double timeoutSeconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
