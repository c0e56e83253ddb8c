#include "services/web/HttpServer.h"

#include "engine/log/Debug.h"

namespace web {

HttpServer::HttpServer(IoContextPool& pool, const std::string& host, std::uint16_t port, HttpSession::Handler handler)
    : pool_(pool), acceptor_(pool.First()), retry_(pool.First()), handler_(std::move(handler)) {
    boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address(host), port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(boost::asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(boost::asio::socket_base::max_listen_connections);
}

std::uint16_t HttpServer::Port() const { return acceptor_.local_endpoint().port(); }

void HttpServer::Start() { Accept(); }

void HttpServer::Stop() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    retry_.cancel();
}

void HttpServer::Accept() {
    acceptor_.async_accept(pool_.Next(), [this](boost::system::error_code error, boost::asio::ip::tcp::socket socket) {
        if (error == boost::asio::error::operation_aborted || !acceptor_.is_open()) return;
        if (!error) {
            std::make_shared<HttpSession>(std::move(socket), handler_)->Start();
            return Accept();
        }
        // Out of descriptors and the like: this connection is lost. Pause before the next try so
        // that a lasting cause does not spin the thread.
        engine::Debug::LogWarningf("accept failed: {}", error.message());
        retry_.expires_after(std::chrono::milliseconds(100));
        retry_.async_wait([this](boost::system::error_code waited) {
            if (!waited && acceptor_.is_open()) Accept();
        });
    });
}

}  // namespace web
