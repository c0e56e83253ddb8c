#pragma once
// Accepts connections on one address and gives each an HttpSession on the next io_context of
// the pool, at most maxConnections at a time (ConnectionLimiter): at the cap the connection idle
// the longest is closed for the new one, and accepting never stops.
#include <cstdint>
#include <memory>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "services/web/HttpSession.h"
#include "services/web/IoContextPool.h"

namespace web {

class HttpServer {
public:
    // Binds and listens at once; throws boost::system::system_error when it cannot.
    HttpServer(IoContextPool& pool, const std::string& host, std::uint16_t port, HttpSession::Handler handler,
               std::size_t maxConnections);

    // The port actually bound (the chosen one when 0 was asked for).
    std::uint16_t Port() const;
    void Start();
    // Stops accepting; call on the pool's first io_context or while it is not running.
    void Stop();

private:
    void Accept();
    // Starts a session for the accepted socket once the limiter has room, then accepts again.
    void Admit(std::shared_ptr<boost::asio::ip::tcp::socket> socket);
    void RetryAccept(std::chrono::milliseconds after);

    IoContextPool& pool_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer retry_;
    HttpSession::Handler handler_;
    std::shared_ptr<ConnectionLimiter> limiter_;
};

}  // namespace web
