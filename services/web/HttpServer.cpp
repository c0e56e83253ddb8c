/*
 * Runs one chain of accepts: an accepted socket asks the limiter for room, then becomes a session,
 * waits or is refused, and only then does the next accept start. The acceptor and the retry timer
 * share the pool's first io_context, which one thread runs, so their handlers never overlap, while
 * the sockets are spread over the contexts. The handlers hold a plain pointer to the server, so it
 * must outlive those still pending.
 */
#include "services/web/HttpServer.h"

#include "engine/log/Debug.h"

namespace web {

HttpServer::HttpServer(IoContextPool& pool, const std::string& host, std::uint16_t port, HttpSession::Handler handler,
                       std::size_t maxConnections)
    : pool_(pool),
      acceptor_(pool.First()),
      retry_(pool.First()),
      handler_(std::move(handler)),
      limiter_(std::make_shared<ConnectionLimiter>(maxConnections)) {
    boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address(host), port);
    acceptor_.open(endpoint.protocol());
    // Lets a restarted service bind its port while connections of the previous run still linger in
    // TIME_WAIT.
    acceptor_.set_option(boost::asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(boost::asio::socket_base::max_listen_connections);
}

std::uint16_t HttpServer::Port() const { return acceptor_.local_endpoint().port(); }

void HttpServer::Start() { Accept(); }

void HttpServer::Stop() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    // Ends a pending pause with an error; a wait that was already due is caught by the is_open
    // test in its handler.
    retry_.cancel();
}

void HttpServer::Accept() {
    acceptor_.async_accept(pool_.Next(), [this](boost::system::error_code error, boost::asio::ip::tcp::socket socket) {
        // An accept may have succeeded just before Stop closed the acceptor, so the open state is
        // tested as well as the error.
        if (error == boost::asio::error::operation_aborted || !acceptor_.is_open()) return;
        if (!error) return Admit(std::make_shared<boost::asio::ip::tcp::socket>(std::move(socket)));
        engine::Debug::LogWarningf("accept failed: {}", error.message());
        if (error == boost::asio::error::no_descriptors || error.value() == ENFILE) {
            // Descriptors used elsewhere (database, files): an idle client gives its one up.
            limiter_->MakeRoom();
            return RetryAccept(std::chrono::milliseconds(5));
        }
        // Pause before the next try so that a lasting cause does not spin the thread.
        RetryAccept(std::chrono::milliseconds(100));
    });
}

void HttpServer::Admit(std::shared_ptr<boost::asio::ip::tcp::socket> socket) {
    switch (limiter_->MakeRoom()) {
        case ConnectionLimiter::Room::Made:
            std::make_shared<HttpSession>(std::move(*socket), handler_, limiter_)->Start();
            return Accept();
        case ConnectionLimiter::Room::Wait:
            // Idle connections are closing on their threads; this one waits for their descriptors.
            retry_.expires_after(std::chrono::milliseconds(1));
            // The handler holds the socket, so the accepted connection stays open during the wait.
            return retry_.async_wait([this, socket](boost::system::error_code waited) {
                if (!waited && acceptor_.is_open()) Admit(socket);
            });
        case ConnectionLimiter::Room::None: {
            engine::Debug::LogWarningf("{} connections open, all busy; a new one is refused", limiter_->Open());
            boost::system::error_code ignored;
            socket->close(ignored);
            return Accept();
        }
    }
}

void HttpServer::RetryAccept(std::chrono::milliseconds after) {
    retry_.expires_after(after);
    retry_.async_wait([this](boost::system::error_code waited) {
        if (!waited && acceptor_.is_open()) Accept();
    });
}

}  // namespace web
