/*
 * Drives one connection as a loop of asynchronous steps: read a request, pass it to the handler,
 * write the answer, log it, and read again if the connection is kept alive. Each pending step
 * holds a shared pointer to the session, so the session lives until no step is left, and its
 * destructor then gives up its place in the limiter. The parser, the response and the fields for
 * the log are shared by the steps without a lock, because the steps run on the stream's executor
 * and one request is finished before the next is read.
 */
#include "services/web/HttpSession.h"

#include <cctype>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

#include "engine/log/Debug.h"
#include "services/web/ApiEnvelope.h"

namespace web {
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
constexpr std::size_t kMaxLoggedPath = 200;

// The path as it may appear in a log line: no control characters that could forge a line.
std::string Printable(std::string_view text) {
    std::string out;
    // A space (0x20) is replaced too, so the path stays one word in the log line; a two-byte
    // character becomes two question marks.
    for (char c : text.substr(0, kMaxLoggedPath)) out += (c >= 0x21 && c <= 0x7e) ? c : '?';
    return out;
}

// "/a?b=1" gives "/a"; without a question mark find returns npos and the whole target is kept.
std::string PathOf(std::string_view target) { return std::string(target.substr(0, target.find('?'))); }

std::string RemoteOf(const boost::asio::ip::tcp::socket& socket) {
    boost::system::error_code error;
    auto endpoint = socket.remote_endpoint(error);
    if (error) return "-";
    return endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket&& socket, const Handler& handler,
                         std::shared_ptr<ConnectionLimiter> limiter)
    : stream_(std::move(socket)), handler_(handler), limiter_(std::move(limiter)) {
    // Read once at the start, since a closed socket can no longer name its peer and the log still
    // needs it.
    remote_ = RemoteOf(stream_.socket());
}

HttpSession::~HttpSession() { limiter_->Remove(limiterId_); }

void HttpSession::Start() {
    // Closed from the limiter's caller's thread through the session's own executor.
    std::weak_ptr<HttpSession> weak = shared_from_this();
    // The limiter keeps this function until the destructor removes it, so a shared pointer here
    // would keep the session alive for good.
    limiterId_ = limiter_->Add([weak, executor = stream_.get_executor()] {
        boost::asio::post(executor, [weak] {
            if (auto self = weak.lock()) self->stream_.close();
        });
    });
    // Runs on the session's strand from the first step on.
    boost::asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->ReadRequest(); });
}

void HttpSession::ReadRequest() {
    // A parser serves a single message, so each request gets a new one; buffer_ is kept because it
    // may already hold the start of the next request.
    parser_.emplace();
    parser_->body_limit(kMaxBodyBytes);
    parser_->header_limit(kMaxHeaderBytes);
    method_ = path_ = "-";
    limiter_->SetIdle(limiterId_, true);
    stream_.expires_after(kIdleTimeout);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
}

void HttpSession::OnRead(beast::error_code error) {
    // Set once the read has ended, so the logged time covers handling and writing but not the wait
    // for the client.
    started_ = std::chrono::steady_clock::now();
    limiter_->SetIdle(limiterId_, false);
    if (error == http::error::end_of_stream || error == http::error::partial_message) {
        stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
        return;
    }
    // Not kept alive: the unread rest of the body would otherwise be taken for the next request.
    if (error == http::error::body_limit)
        return Answer(ApiEnvelope::Error(413, "The body is larger than 1 MiB"), false);
    // Compares categories, so other parse errors of the HTTP library, such as a header over the
    // limit, get this answer too.
    if (error && error.category() == http::make_error_code(http::error::bad_target).category())
        return Answer(ApiEnvelope::Error(400, "Malformed HTTP request"), false);
    if (error) return;  // timeout, reset, shutdown: nobody to answer

    const auto& request = parser_->get();
    method_ = std::string(request.method_string());
    path_ = PathOf(std::string_view(request.target().data(), request.target().size()));
    const bool keepAlive = request.keep_alive();
    // A handler may take a while (password hashing); the idle clock starts again for the write.
    stream_.expires_never();
    auto self = shared_from_this();
    handler_(ToWebRequest(), [self, keepAlive](WebResponse response) {
        // The handler may respond from another thread, so the answer is posted to the session's
        // executor before it touches any member.
        boost::asio::post(self->stream_.get_executor(), [self, keepAlive, response = std::move(response)]() mutable {
            self->Answer(std::move(response), keepAlive);
        });
    });
}

WebRequest HttpSession::ToWebRequest() {
    auto& request = parser_->get();
    WebRequest out;
    out.method = method_;
    out.path = path_;
    out.remote = remote_;
    out.body = std::move(request.body());  // the parser is made anew for the next request
    for (const auto& field : request) {
        std::string name(field.name_string());
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        out.headers.emplace(std::move(name), std::string(field.value()));
    }
    return out;
}

void HttpSession::Answer(WebResponse response, bool keepAlive) {
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(response.status));
    response_.set(http::field::server, "marvolt-service");
    response_.set(http::field::content_type, response.contentType);
    if (response.retryAfterSeconds > 0) response_.set(http::field::retry_after, std::to_string(response.retryAfterSeconds));
    for (const auto& [name, value] : response.headers) response_.insert(name, value);
    response_.keep_alive(keepAlive);
    response_.body() = std::move(response.body);
    // Derives Content-Length from the body, so it has to come after the body is set.
    response_.prepare_payload();
    stream_.expires_after(kIdleTimeout);
    http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
        self->OnWritten(keepAlive, error);
    });
}

void HttpSession::OnWritten(bool keepAlive, beast::error_code error) {
    // Logged before the error test, so an answer that could not be delivered still leaves a line.
    WriteAccessLog(int(response_.result_int()), response_.body().size());
    if (error) return;
    if (!keepAlive) {
        stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
        return;
    }
    ReadRequest();
}

void HttpSession::WriteAccessLog(int status, std::size_t bytes) const {
    // Method, path and outcome only: headers and bodies carry the access key and passwords.
    auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
    engine::Debug::Logf("{} \"{} {}\" {} {}B {:.2f}ms", remote_, Printable(method_), Printable(path_), status, bytes,
                        elapsed);
}

}  // namespace web
