#pragma once
// Accepts connections on one address and gives each an HttpSession on a strand of its own, so
// the io_context may be run by several threads.
#include <cstdint>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "services/web/HttpSession.h"

namespace web {

class HttpServer {
public:
    // Binds and listens at once; throws boost::system::system_error when it cannot.
    HttpServer(boost::asio::io_context& io, const std::string& host, std::uint16_t port, HttpSession::Handler handler);

    // The port actually bound (the chosen one when 0 was asked for).
    std::uint16_t Port() const;
    void Start();
    // Stops accepting; call on an io thread or while the io_context is not running.
    void Stop();

private:
    void Accept();

    boost::asio::io_context& io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    HttpSession::Handler handler_;
};

}  // namespace web
