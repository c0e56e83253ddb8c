#pragma once
// The whole service in one object: storage, the log writer, the worker threads, the router and
// the HTTP server. Construction opens the database (migrating it) and binds the port, so a
// service that constructs is ready to serve; Run serves until Stop or SIGINT/SIGTERM.
#include <cstdint>
#include <memory>
#include <string>

#include <boost/asio/signal_set.hpp>
#include <boost/asio/thread_pool.hpp>

#include "services/web/BoundedThreadPool.h"
#include "services/web/IoContextPool.h"
#include "services/web/PasswordHasher.h"
#include "services/web/ServiceOptions.h"
#include "services/web/ServiceSettings.h"

namespace web {

class Storage;
class ActionLogWriter;
class ApiEndpoints;
class ServiceRouter;
class HttpServer;
class SignInThrottle;
class PasswordSignIn;
class PortalSessions;
class PortalEndpoints;
class PortalRouter;

class WebService {
public:
    // Throws std::exception with a text for the operator when the database or port is unusable.
    WebService(const ServiceOptions& options, const ServiceSettings& settings,
               PasswordHasher::Cost hashCost = PasswordHasher::Interactive());
    ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    std::uint16_t Port() const;
    // "HOST:PORT" as bound.
    std::string ListenAddress() const;
    // {"api_url": BASE/api/, "portal_url": BASE/parents}.
    std::string ConfigDocument() const;

    void Run();
    // From any thread.
    void Stop();

private:
    std::string BaseUrl() const;
    // Raises the descriptor limit and returns the connections allowed under it.
    std::size_t MaxConnections() const;
    std::string AssetsDir() const;
    void StartPortal();

    ServiceOptions options_;
    ServiceSettings settings_;
    IoContextPool io_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<ActionLogWriter> logWriter_;
    PasswordHasher hasher_;
    std::unique_ptr<SignInThrottle> throttle_;
    std::unique_ptr<PasswordSignIn> signIn_;
    std::unique_ptr<ApiEndpoints> endpoints_;
    std::unique_ptr<PortalSessions> portalSessions_;
    std::unique_ptr<PortalEndpoints> portalEndpoints_;
    std::unique_ptr<PortalRouter> portal_;
    boost::asio::thread_pool workers_;
    BoundedThreadPool hashing_;
    std::unique_ptr<ServiceRouter> router_;
    std::unique_ptr<HttpServer> server_;
    boost::asio::signal_set signals_;
};

}  // namespace web
