/*
 * Builds the parts of the web service in dependency order, joins them with callbacks and runs them
 * until a stop is asked for. HttpServer hands a request to router_, which is given the portal's
 * handler, an unbounded way to post jobs to workers_ and a bounded one to hashing_. The callbacks
 * capture this and look up router_, portal_ and the pools when called, so they can be made before
 * those members are set. Requests must therefore wait until construction is over, when Run starts
 * the server.
 */
#include "services/web/WebService.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <boost/asio/post.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "services/web/ActionLogWriter.h"
#include "services/web/ApiEndpoints.h"
#include "services/web/ConnectionLimiter.h"
#include "services/web/HttpServer.h"
#include "services/web/PasswordSignIn.h"
#include "services/web/ServiceRouter.h"
#include "services/web/SignInThrottle.h"
#include "services/web/Storage.h"
#include "services/web/portal/MissionTitles.h"
#include "services/web/portal/PortalEndpoints.h"
#include "services/web/portal/PortalRouter.h"
#include "services/web/portal/PortalSessions.h"

namespace web {
namespace {

// A sign-in waits behind at most this many others per hashing thread (a few seconds' worth at
// the interactive cost); beyond that it is answered 503 at once.
constexpr std::size_t kQueuedSignInsPerThread = 16;
constexpr char kFontFile[] = "NotoSansArabic-Regular.ttf";
// Debian's fonts-noto-core holds the same font, for a service run without the game's assets.
constexpr char kSystemFontFolder[] = "/usr/share/fonts/truetype/noto";

// A file that cannot be opened and one without bytes both give an empty string, which StartPortal
// takes as the sign to try the next font.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? bytes.str() : std::string();
}

}  // namespace

// Members are initialized in the order of their declaration in the class, so storage_ has to stand
// before the parts that take a reference to it. The hashing queue grows with its threads: 2
// threads allow 32 waiting jobs.
WebService::WebService(const ServiceOptions& options, const ServiceSettings& settings, PasswordHasher::Cost hashCost)
    : options_(options),
      settings_(settings),
      io_(settings.ioThreads),
      storage_(Storage::Open(options.db, std::size_t(settings.databaseConnections))),
      logWriter_(std::make_unique<ActionLogWriter>(
          *storage_, ActionLogWriter::kDefaultBatchRecords,
          [this](std::function<void()> completions) { boost::asio::post(workers_, std::move(completions)); })),
      hasher_(hashCost),
      throttle_(std::make_unique<SignInThrottle>(*storage_, SignInThrottle::Limits{})),
      signIn_(std::make_unique<PasswordSignIn>(*storage_, hasher_, *throttle_)),
      endpoints_(std::make_unique<ApiEndpoints>(*storage_, hasher_, *signIn_)),
      workers_(std::size_t(settings.workerThreads)),
      hashing_(settings.hashThreads, std::size_t(settings.hashThreads) * kQueuedSignInsPerThread),
      signals_(io_.First(), SIGINT, SIGTERM) {
    server_ = std::make_unique<HttpServer>(
        io_, options_.host, options_.port,
        [this](const WebRequest& request, Respond respond) { router_->Handle(request, std::move(respond)); },
        MaxConnections());
    // The router comes after the server because ConfigDocument asks server_ for its port, and
    // dereferencing server_ earlier would be a null access.
    router_ = std::make_unique<ServiceRouter>(
        settings_.apiKey, ConfigDocument(), *endpoints_, *logWriter_,
        [this](std::function<void()> job) { boost::asio::post(workers_, std::move(job)); },
        [this](std::function<void()> job) { return hashing_.TryPost(std::move(job)); },
        [this](const WebRequest& request, Respond respond) { portal_->Handle(request, std::move(respond)); });
    StartPortal();
    engine::Debug::Logf("Storage: {}", Storage::IsPostgresUrl(options_.db)
                                           ? fmt::format("PostgreSQL, {} connections", storage_->Connections())
                                           : "SQLite " + options_.db);
}

std::string WebService::AssetsDir() const {
    if (!settings_.assetsDir.empty()) return settings_.assetsDir;
    if (const char* env = std::getenv("MARVOLT_ASSETS"); env && *env) return env;
    // An installed service keeps the game's assets beside the executable's folder; a build uses the source tree.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "marvolt" / "assets";
    // The test of ec comes first because is_directory overwrites it. After a failed read_symlink
    // exe is empty, and the path would otherwise be looked up under the working directory. An
    // executable /opt/game/bin/service leads to /opt/game/share/marvolt/assets.
    if (!ec && std::filesystem::is_directory(installed / "LocalizationData", ec)) return installed.string();
    return MARVOLT_SOURCE_ASSETS;
}

// Sessions, endpoints and router are made in this order since each is passed by reference to a
// later one. Without a font the portal still starts.
void WebService::StartPortal() {
    const std::string assets = AssetsDir();
    std::string font = ReadBytes(std::filesystem::path(assets) / "fonts" / kFontFile);
    if (font.empty()) font = ReadBytes(std::filesystem::path(kSystemFontFolder) / kFontFile);
    if (font.empty()) engine::Debug::LogWarningf("No {} found: the portal's pages use the browser's font", kFontFile);
    // Behind a proxy that speaks TLS, the cookie must never travel in clear.
    const bool secure = settings_.publicBaseUrl.rfind("https://", 0) == 0;
    portalSessions_ = std::make_unique<PortalSessions>(*storage_, settings_.portalSessionSeconds, secure);
    portalEndpoints_ = std::make_unique<PortalEndpoints>(*storage_, *signIn_, *portalSessions_, MissionTitles::Load(assets));
    portal_ = std::make_unique<PortalRouter>(
        *portalEndpoints_, std::move(font), [this](std::function<void()> job) { boost::asio::post(workers_, std::move(job)); },
        [this](std::function<void()> job) { return hashing_.TryPost(std::move(job)); });
}

// Both pools are joined while the objects their jobs use still exist. The log writer is reset by
// hand because it is declared before workers_ and would otherwise be destroyed after it, though
// its callback posts there.
WebService::~WebService() {
    Stop();
    // Requests already with a worker finish; their answers go nowhere once io_ has stopped.
    workers_.join();
    hashing_.Join();
    server_.reset();
    // The log writer stores what is still queued before it goes.
    logWriter_.reset();
}

// The setting can lower the cap but not lift it: with a cap of 1000, a setting of 5000 gives 1000
// and one of 200 gives 200. Zero or less means the cap itself.
std::size_t WebService::MaxConnections() const {
    const std::uint64_t descriptors = ConnectionLimiter::RaiseDescriptorLimit();
    const std::size_t cap = ConnectionLimiter::CapFor(descriptors);
    const std::size_t max = settings_.maxConnections > 0 ? std::min(cap, std::size_t(settings_.maxConnections)) : cap;
    engine::Debug::Logf("Descriptor limit {}; at most {} client connections", descriptors, max);
    return max;
}

std::uint16_t WebService::Port() const { return server_->Port(); }

std::string WebService::ListenAddress() const {
    // A colon in the host marks an IPv6 address, which needs brackets to keep its colons apart
    // from the port's: ::1 with port 8080 becomes [::1]:8080.
    bool v6 = options_.host.find(':') != std::string::npos;
    return (v6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(Port());
}

std::string WebService::BaseUrl() const {
    return settings_.publicBaseUrl.empty() ? "http://" + ListenAddress() : settings_.publicBaseUrl;
}

std::string WebService::ConfigDocument() const {
    nlohmann::ordered_json document;
    document["api_url"] = BaseUrl() + "/api/";
    document["portal_url"] = BaseUrl() + "/parents";
    return document.dump();
}

void WebService::Run() {
    // The wait ends with an error when it is cancelled, which is no request to stop.
    signals_.async_wait([this](const boost::system::error_code& error, int) {
        if (!error) Stop();
    });
    server_->Start();
    io_.Run();
}

// Only posts the work and returns, so the caller may not assume that serving has ended. The server
// is stopped first, while its io context still runs handlers.
void WebService::Stop() {
    boost::asio::post(io_.First(), [this] {
        server_->Stop();
        io_.Stop();
    });
}

}  // namespace web
