#pragma once
// One client connection of the service: reads requests one after another (keep-alive), hands
// each to the handler and writes its answer, then writes one access-log line. Bodies over
// kMaxBodyBytes are refused with 413 and malformed requests with 400, both closing the
// connection; an idle or stalled peer is dropped after kIdleTimeout, or sooner when the
// ConnectionLimiter needs its place for a new connection.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "services/web/ConnectionLimiter.h"
#include "services/web/WebRequest.h"
#include "services/web/WebResponse.h"

namespace web {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    using Handler = std::function<void(const WebRequest&, Respond)>;
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr std::chrono::seconds kIdleTimeout{30};

    // The socket's io_context must be run by one thread; handler outlives every session.
    HttpSession(boost::asio::ip::tcp::socket&& socket, const Handler& handler,
                std::shared_ptr<ConnectionLimiter> limiter);
    ~HttpSession();
    void Start();

private:
    void ReadRequest();
    void OnRead(boost::beast::error_code error);
    WebRequest ToWebRequest();
    void Answer(WebResponse response, bool keepAlive);
    void OnWritten(bool keepAlive, boost::beast::error_code error);
    void WriteAccessLog(int status, std::size_t bytes) const;

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    const Handler& handler_;
    // Shared: a session may be destroyed after the server, with the io_context that holds it.
    std::shared_ptr<ConnectionLimiter> limiter_;
    std::uint64_t limiterId_ = 0;
    std::string remote_;
    std::string method_ = "-", path_ = "-";
    std::chrono::steady_clock::time_point started_;
};

}  // namespace web
