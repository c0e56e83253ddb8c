/*
 * Runs HTTP requests side by side on curl's multi interface, without blocking whoever starts them.
 * Get and Post build a Transfer with everything curl reads and writes, and Impl::Start hands it to
 * curl and files it under its handle. Nothing moves until Poll drives the sockets, takes finished
 * transfers out, turns each into an HttpResponse and only then runs the callbacks; WaitAll repeats
 * Poll up to a deadline. Failures reach the callback too, as a response with an error text.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <exception>
#include <mutex>
#include <unordered_map>

#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr char kCannotConnect[] = "Cannot connect to destination host";

void InitCurlOnce() {
    // Global setup must come before any other curl call and happen once per process, however many
    // clients are created.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const char* StandardReason(long status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 422: return "Unprocessable Entity";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return nullptr;
    }
}

// The reason phrase of a status line such as "HTTP/1.1 404 Not Found\r\n" (HTTP/2 has none).
std::string ReasonOfStatusLine(const std::string& line) {
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13; a line
    // with fewer than two spaces has none.
    std::size_t first = line.find(' ');
    if (first == std::string::npos) return {};
    std::size_t second = line.find(' ', first + 1);
    if (second == std::string::npos) return {};
    std::string reason = line.substr(second + 1);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.pop_back();
    return reason;
}

// Error statuses are described the same way whatever protocol version carried them, so that
// callers can match on the words ("Conflict") rather than on the wire format.
std::string ProtocolErrorText(long status, const std::string& statusLine) {
    std::string reason;
    // The standard phrase wins over the server's: a 409 over HTTP/2 still gives "HTTP/1.1 409
    // Conflict". Codes outside the table use the status line, then "Unknown Error".
    if (const char* standard = StandardReason(status)) reason = standard;
    else reason = ReasonOfStatusLine(statusLine);
    if (reason.empty()) reason = "Unknown Error";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason;
}

HttpResponse FailedTransfer(CURLcode code, const char* detail) {
    HttpResponse response;
    response.result = HttpResult::ConnectionError;
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            response.error = kCannotConnect;
            return response;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            response.error = "Cannot resolve destination host";
            return response;
        case CURLE_OPERATION_TIMEDOUT:
            response.error = "Request timeout";
            return response;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
            response.error = "Unable to complete SSL connection";
            return response;
        // Here the server was reached but the body could not be taken in, which makes it a data
        // error; the text is chosen below the switch.
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            response.result = HttpResult::DataProcessingError;
            break;
        default:
            break;
    }
    response.error = (detail && *detail) ? detail : curl_easy_strerror(code);
    return response;
}

using Clock = std::chrono::steady_clock;

// A line break in a header would let its value start a header or a request of its own.
bool IsSafeHeader(const std::string& name, const std::string& value) {
    auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    return !name.empty() && !breaks(name) && !breaks(value);
}

// One request in flight: the curl handle and everything curl reads from or writes to.
struct Transfer {
    // curl keeps raw pointers to this object, its body and its error buffer, so a Transfer must
    // stay at one address while its handle lives; unique_ptr lets ownership move without moving
    // the object.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;          // request body; curl reads it in place, so it lives here
    std::string received;      // response body
    std::string statusLine;    // last "HTTP/..." line seen
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpCallback callback;

    ~Transfer() {
        // The handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        // curl delivers the body in pieces of size * count bytes without a terminator; returning a
        // different number aborts the transfer.
        static_cast<Transfer*>(self)->received.append(data, size * count);
        return size * count;
    }
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        std::string_view line(data, size * count);
        // An interim response such as 100 Continue brings its own status line, which the later one
        // overwrites.
        if (line.rfind("HTTP/", 0) == 0) static_cast<Transfer*>(self)->statusLine = std::string(line);
        return size * count;
    }

    HttpResponse Outcome(CURLcode code) {
        if (code != CURLE_OK) return FailedTransfer(code, errorBuffer);
        HttpResponse response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        response.body = std::move(received);
        // Redirects are not followed, so a 3xx also counts as Success and its status is left to
        // the caller.
        if (response.statusCode >= 400) {
            response.result = HttpResult::ProtocolError;
            response.error = ProtocolErrorText(response.statusCode, statusLine);
        } else {
            response.result = HttpResult::Success;
        }
        return response;
    }
};

std::unique_ptr<Transfer> MakeTransfer(const std::string& url, const HttpHeaders& headers, HttpCallback callback,
                                       double stallSeconds) {
    auto transfer = std::make_unique<Transfer>();
    transfer->callback = std::move(callback);
    for (const auto& [name, value] : headers) {
        if (!IsSafeHeader(name, value)) {
            Debug::LogErrorf("HttpClient: header {} dropped: it holds a line break", name);
            continue;
        }
        // curl_slist_append copies the string, so the temporary may die here; the handle does not
        // copy the list itself, which lives in the Transfer.
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    // curl would otherwise hold larger bodies back for a "100 Continue" that few servers send.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as a plain response, so the request's headers are not carried on to
    // another host.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "marvolt");
    // Limits silence, not total time: a long download goes on while it keeps above
    // kStallBytesPerSecond. The low-speed option takes whole seconds, so 2.5 gives a connect limit
    // of 2500 ms and a stall limit of 3 s; with 0, curl's defaults apply.
    if (stallSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(stallSeconds * 1000.0));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, HttpClient::kStallBytesPerSecond);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(std::ceil(stallSeconds)));
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    return transfer;
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    double stallSeconds = kDefaultStallSeconds;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;

    void Start(std::unique_ptr<Transfer> transfer) {
        CURL* easy = transfer->easy;
        curl_multi_add_handle(multi, easy);
        transfers.emplace(easy, std::move(transfer));
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Handles leave the multi handle before they are cleaned up, and the multi handle goes last.
    // Requests still in flight end here without their callback.
    for (auto& [easy, transfer] : impl_->transfers) curl_multi_remove_handle(impl_->multi, easy);
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
}

// A negative value becomes 0, meaning no stall limit. Requests already started keep the value they
// were made with.
void HttpClient::SetStallSeconds(double seconds) { impl_->stallSeconds = std::max(0.0, seconds); }
double HttpClient::StallSeconds() const { return impl_->stallSeconds; }
std::size_t HttpClient::InFlight() const { return impl_->transfers.size(); }

void HttpClient::Get(const std::string& url, const HttpHeaders& headers, HttpCallback callback) {
    auto transfer = MakeTransfer(url, headers, std::move(callback), impl_->stallSeconds);
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPGET, 1L);
    impl_->Start(std::move(transfer));
}

void HttpClient::Post(const std::string& url, const HttpHeaders& headers, std::string body, HttpCallback callback) {
    auto transfer = MakeTransfer(url, headers, std::move(callback), impl_->stallSeconds);
    // Stored first, because CURLOPT_POSTFIELDS keeps the pointer instead of copying. The explicit
    // size lets the body hold zero bytes, and curl labels it as a form unless the headers name a
    // Content-Type.
    transfer->body = std::move(body);
    curl_easy_setopt(transfer->easy, CURLOPT_POST, 1L);
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDS, transfer->body.data());
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer->body.size()));
    impl_->Start(std::move(transfer));
}

void HttpClient::Poll() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);

    // Take every finished transfer out first: callbacks may start new requests.
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = impl_->transfers.find(message->easy_handle);
        if (found == impl_->transfers.end()) continue;
        // Read before curl_multi_remove_handle, after which the message is no longer valid.
        CURLcode code = message->data.result;
        curl_multi_remove_handle(impl_->multi, message->easy_handle);
        // Kept alive past the erase, since Outcome still asks the handle for its status code.
        auto transfer = std::move(found->second);
        impl_->transfers.erase(found);
        HttpResponse response = transfer->Outcome(code);
        finished.emplace_back(std::move(transfer), std::move(response));
    }
    for (auto& [transfer, response] : finished) {
        if (!transfer->callback) continue;
        // One failing callback is logged and the rest still run.
        try {
            transfer->callback(response);
        } catch (const std::exception& e) {
            Debug::LogErrorf("HttpClient: a completion callback failed: {}", e.what());
        }
    }
}

bool HttpClient::WaitAll(double timeoutSeconds) {
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    Poll();
    // Requests started by callbacks count as well, so this waits for chains of them. On false the
    // rest stay in flight for later calls.
    while (!impl_->transfers.empty()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        // Returns early on socket activity and otherwise sleeps at most 100 ms: 250 ms left means
        // waits of 100, 100 and about 50.
        curl_multi_poll(impl_->multi, nullptr, 0, int(std::min<long long>(left, 100)), nullptr);
        Poll();
    }
    return true;
}

}  // namespace engine
