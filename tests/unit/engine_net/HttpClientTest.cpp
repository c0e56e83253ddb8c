// HttpClient against small local servers: how each kind of ending is reported, what goes on the
// wire, and that nothing happens outside Poll.
#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>

#include "engine/log/LogCapture.h"
#include "engine/net/HttpClient.h"
#include "support/ServiceProcess.h"
#include "support/TempFolder.h"

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using engine::HttpClient;
using engine::HttpResponse;
using engine::HttpResult;

// A loopback HTTP server that answers every request with the raw bytes `reply` returns for it,
// after `delay`; an empty reply closes the connection without a word.
class FakeHttpServer {
public:
    using Reply = std::function<std::string(const std::string& request)>;

    // With `trickleBytes`, the answer goes out that many bytes at a time, `delay` apart: a slow
    // link that keeps moving.
    explicit FakeHttpServer(Reply reply, std::chrono::milliseconds delay = std::chrono::milliseconds(0),
                            std::size_t trickleBytes = 0)
        : reply_(std::move(reply)), delay_(delay), trickleBytes_(trickleBytes),
          acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        // The first accept is queued before the thread starts: without pending work, run() would
        // return at once and the server would never answer.
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~FakeHttpServer() {
        // Stopping makes run() return without waiting for pending timers, so a test need not sit
        // out a long delay. The join must come before the members go, because handlers on that
        // thread use them, and destroying a joinable std::thread ends the process.
        io_.stop();
        thread_.join();
    }

    // The acceptor was bound to port 0, so the system picked a free port; this is where a test
    // learns which one.
    int Port() const { return acceptor_.local_endpoint().port(); }
    std::vector<std::string> Requests() const {
        // The list grows on the server's thread while the test reads it from its own, so the
        // caller gets a copy made under the lock.
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // Content-Length is taken from the body, so the client can tell a whole answer from one cut
    // short. "Connection: close" matches what the server does: it serves one request per
    // connection and then shuts it down.
    static std::string Response(int status, const std::string& reason, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    // The state of one connection. Each pending handler holds a shared_ptr to it, which keeps the
    // socket, the timer and both strings alive until the last handler is gone. The asynchronous
    // reads and writes work directly on buffer and answer, so those must not be locals of the
    // functions that start them.
    struct Connection {
        explicit Connection(asio::io_context& io) : socket(io), timer(io) {}
        tcp::socket socket;
        asio::steady_timer timer;
        std::string buffer;
        std::string answer;
    };

    // Waits for one connection, starts reading it and then queues the next accept, so several
    // clients can be served side by side on the one thread. An error ends the chain.
    void Accept() {
        auto connection = std::make_shared<Connection>(io_);
        acceptor_.async_accept(connection->socket, [this, connection](boost::system::error_code error) {
            if (error) return;
            ReadHead(connection);
            Accept();
        });
    }

    void ReadHead(std::shared_ptr<Connection> c) {
        // async_read_until may take in more than the head, so the buffer can already hold some or
        // all of the body. headEnd counts the bytes up to and including the blank line, and adding
        // the declared body length gives the size of the whole request.
        asio::async_read_until(c->socket, asio::dynamic_buffer(c->buffer), "\r\n\r\n",
                               [this, c](boost::system::error_code error, std::size_t headEnd) {
                                   if (error) return;
                                   std::size_t total = headEnd + ContentLength(c->buffer.substr(0, headEnd));
                                   ReadBody(c, total);
                               });
    }

    void ReadBody(std::shared_ptr<Connection> c, std::size_t total) {
        // Reads only what is still lacking. For a 120-byte head and a 5008-byte body the total is
        // 5128; if 1000 bytes came with the head, 4128 more are awaited. Asking for the full total
        // again would wait for bytes the client never sends.
        if (c->buffer.size() >= total) return Answer(c, c->buffer.substr(0, total));
        asio::async_read(c->socket, asio::dynamic_buffer(c->buffer), asio::transfer_exactly(total - c->buffer.size()),
                         [this, c, total](boost::system::error_code error, std::size_t) {
                             if (!error) Answer(c, c->buffer.substr(0, total));
                         });
    }

    // Runs on the server's thread, and so does reply_, which means anything a test's reply
    // captures by reference must outlive the server. The request is recorded before the answer
    // goes out, so a test that has its response also finds its request in Requests().
    void Answer(std::shared_ptr<Connection> c, const std::string& request) {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        c->answer = reply_(request);
        if (trickleBytes_ > 0) return Trickle(c, 0);
        // A timer instead of a sleep leaves the thread free, so the delays of several connections
        // run at the same time. The test with many requests in flight depends on this.
        c->timer.expires_after(delay_);
        c->timer.async_wait([c](boost::system::error_code error) {
            if (error) return;
            if (c->answer.empty()) return c->socket.close();
            asio::async_write(c->socket, asio::buffer(c->answer), [c](boost::system::error_code, std::size_t) {
                // The overload with an error code is needed because the client may already have
                // hung up; an exception thrown here would leave run() and end the process.
                boost::system::error_code ignored;
                c->socket.shutdown(tcp::socket::shutdown_both, ignored);
            });
        });
    }

    // Sends the answer from offset sent onwards: writes one piece, waits delay_, then calls itself
    // with the offset moved on. The last piece may be smaller, for example 250 bytes at 100 a time
    // go out as 100, 100 and 50. Once everything is sent the connection is shut down.
    void Trickle(std::shared_ptr<Connection> c, std::size_t sent) {
        if (sent >= c->answer.size()) {
            boost::system::error_code ignored;
            c->socket.shutdown(tcp::socket::shutdown_both, ignored);
            return;
        }
        const std::size_t piece = std::min(trickleBytes_, c->answer.size() - sent);
        asio::async_write(c->socket, asio::buffer(c->answer.data() + sent, piece), [this, c, sent, piece](boost::system::error_code error, std::size_t) {
            if (error) return;
            c->timer.expires_after(delay_);
            c->timer.async_wait([this, c, sent, piece](boost::system::error_code e) {
                if (!e) Trickle(c, sent + piece);
            });
        });
    }

    // Gives the declared body length, or 0 when the head has no such header, as with a plain GET.
    // The head is lowered first because header names ignore case. The 15 skips "content-length:",
    // and atol passes over the space after it and stops at the line end. The cast to unsigned char
    // is needed because tolower is undefined for negative values.
    static std::size_t ContentLength(const std::string& head) {
        std::string lower = head;
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        std::size_t at = lower.find("content-length:");
        return at == std::string::npos ? 0 : std::size_t(std::atol(lower.c_str() + at + 15));
    }

    Reply reply_;
    std::chrono::milliseconds delay_;
    std::size_t trickleBytes_;
    // The io_context comes before the acceptor that is built from it. The thread starts only in
    // the constructor's body, when the mutex and the list declared after it exist too.
    asio::io_context io_;
    tcp::acceptor acceptor_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

// A port nothing listens on: bound once, then released.
int ClosedPort() {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

std::string Url(int port, const std::string& path = "/") { return "http://127.0.0.1:" + std::to_string(port) + path; }

// Makes one GET look synchronous: WaitAll drives the client until the callback has filled out. A
// wait that fails is recorded with EXPECT, since ASSERT cannot be used in a function that returns
// a value, and the caller then gets the default response.
HttpResponse GetNow(HttpClient& client, const std::string& url) {
    HttpResponse out;
    client.Get(url, {}, [&](const HttpResponse& r) { out = r; });
    EXPECT_TRUE(client.WaitAll(20));
    return out;
}

TEST(HttpClient, SuccessCarriesStatusAndBody) {
    FakeHttpServer server([](const std::string&) { return FakeHttpServer::Response(200, "OK", "{\"a\":1}"); });
    HttpClient client;
    HttpResponse response = GetNow(client, Url(server.Port()));
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "{\"a\":1}");
    EXPECT_EQ(response.error, "");
}

// A status of 400 or more is a failure, yet the status code and the body still reach the caller.
// The error text is the status line as sent, so the reason comes from the server and not from a
// table in the client.
TEST(HttpClient, ErrorStatusesAreProtocolErrorsNamedByStatusLine) {
    struct Case {
        int status;
        const char* reason;
        const char* error;
    };
    const Case cases[] = {
        {500, "Internal Server Error", "HTTP/1.1 500 Internal Server Error"},
        {409, "Conflict", "HTTP/1.1 409 Conflict"},
        {404, "Not Found", "HTTP/1.1 404 Not Found"},
        {400, "Bad Request", "HTTP/1.1 400 Bad Request"},
        {418, "I'm a teapot", "HTTP/1.1 418 I'm a teapot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        FakeHttpServer server([&](const std::string&) { return FakeHttpServer::Response(c.status, c.reason, "oops"); });
        HttpClient client;
        HttpResponse response = GetNow(client, Url(server.Port()));
        EXPECT_EQ(response.result, HttpResult::ProtocolError);
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.error, c.error);
        EXPECT_EQ(response.body, "oops");
    }
}

// The Location header points to another port. A client that followed it would not report the 302
// itself, which is what the caller must see here.
TEST(HttpClient, StatusBelow400IsSuccessAndRedirectsAreNotFollowed) {
    FakeHttpServer server([](const std::string&) {
        return std::string("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/elsewhere\r\nContent-Length: 0\r\n\r\n");
    });
    HttpClient client;
    HttpResponse response = GetNow(client, Url(server.Port()));
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.statusCode, 302);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(HttpClient, RefusedConnectionIsConnectionErrorWithTheGamesText) {
    HttpClient client;
    HttpResponse response = GetNow(client, Url(ClosedPort()));
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.error, "Cannot connect to destination host");
    // No answer came, so there is no status to report and the code stays 0.
    EXPECT_EQ(response.statusCode, 0);
}

TEST(HttpClient, UnresolvableHostIsConnectionError) {
    HttpClient client;
    // The .invalid top-level domain is reserved and never resolves, so the failure comes at the
    // name lookup and not at the connection.
    HttpResponse response = GetNow(client, "http://no-such-host.invalid/");
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.error, "Cannot resolve destination host");
}

// The server is silent for 3 s and the client allows 1 s without progress, so the client's own
// limit ends the request, well inside the 20 s that GetNow waits.
TEST(HttpClient, AnAnswerThatStallsRunsIntoTheStallLimit) {
    FakeHttpServer server([](const std::string&) { return FakeHttpServer::Response(200, "OK", "late"); },
                          std::chrono::milliseconds(3000));
    HttpClient client;
    client.SetStallSeconds(1);
    HttpResponse response = GetNow(client, Url(server.Port()));
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.error, "Request timeout");
}

// A slow link that keeps moving is waited for however long the whole answer takes: 2.5 s here,
// for a client that gives up after 1 s without progress.
TEST(HttpClient, ASlowAnswerThatKeepsMovingIsNotCutOff) {
    // Declared before the server because the reply captures it by reference and runs on the
    // server's thread.
    const std::string body(5000, 'a');
    FakeHttpServer server([&](const std::string&) { return FakeHttpServer::Response(200, "OK", body); },
                          std::chrono::milliseconds(50), 100);
    HttpClient client;
    client.SetStallSeconds(1);
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response = GetNow(client, Url(server.Port()));
    // The 5000 bytes go out 100 at a time with 50 ms between pieces, so at least 50 pieces are
    // needed. Lasting over 2 s proves that the transfer outlived the 1 s stall limit.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(response.result, HttpResult::Success) << response.error;
    EXPECT_EQ(response.body, body);
}

TEST(HttpClient, BodyCutShortIsDataProcessingError) {
    // The head promises 100 bytes, but only the 10 of "only ten b" follow before the connection is
    // shut down.
    FakeHttpServer server([](const std::string&) {
        return std::string("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly ten b");
    });
    HttpClient client;
    HttpResponse response = GetNow(client, Url(server.Port()));
    EXPECT_EQ(response.result, HttpResult::DataProcessingError);
    EXPECT_FALSE(response.error.empty());
}

// Unlike a body cut short, not even a status line arrives here, so the failure counts as one of
// the connection and not of the data.
TEST(HttpClient, ConnectionClosedWithoutAnswerIsConnectionError) {
    FakeHttpServer server([](const std::string&) { return std::string(); });
    HttpClient client;
    HttpResponse response = GetNow(client, Url(server.Port()));
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_FALSE(response.error.empty());
}

TEST(HttpClient, PostSendsHeadersInOrderAndBodyAsGiven) {
    FakeHttpServer server([](const std::string&) { return FakeHttpServer::Response(200, "OK", ""); });
    HttpClient client;
    std::string body(5000, 'x');  // large enough that curl would ask for "100 Continue"
    body = "{\"v\":\"" + body + "\"}";
    bool done = false;
    client.Post(Url(server.Port(), "/api/action/log"),
                {{"Content-Type", "application/json"}, {"Device", "dev-1"}, {"Time", "123"}, {"x-api-key", "k"}}, body,
                [&](const HttpResponse& r) { done = r.result == HttpResult::Success; });
    ASSERT_TRUE(client.WaitAll(20));
    EXPECT_TRUE(done);
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string request = server.Requests()[0];
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(request.rfind("POST /api/action/log HTTP/1.1\r\n", 0), 0u);
    std::size_t type = request.find("Content-Type: application/json\r\n"), device = request.find("Device: dev-1\r\n"),
                time = request.find("Time: 123\r\n"), key = request.find("x-api-key: k\r\n");
    // Only the first and last headers need a check of their own. npos is the largest size_t, so a
    // missing Device or Time fails the comparison that expects it to be less than the header after
    // it.
    ASSERT_NE(type, std::string::npos);
    ASSERT_NE(key, std::string::npos);
    EXPECT_LT(type, device);
    EXPECT_LT(device, time);
    EXPECT_LT(time, key);
    EXPECT_EQ(request.find("Expect:"), std::string::npos);
    // The 4 skips the blank line that ends the head; everything after it must be the body, byte
    // for byte.
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
}

TEST(HttpClient, HeaderWithLineBreakIsDroppedNotSent) {
    FakeHttpServer server([](const std::string&) { return FakeHttpServer::Response(200, "OK", ""); });
    engine::LogCapture log;
    HttpClient client;
    // Sent as it stands, the Device value would end its own line and add a second header. Only
    // that header is left out: the request still goes, with Time intact. The null callback shows
    // that a caller may ignore the response.
    client.Get(Url(server.Port()), {{"Device", "a\r\nx-api-key: forged"}, {"Time", "1"}}, nullptr);
    ASSERT_TRUE(client.WaitAll(20));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].find("forged"), std::string::npos);
    EXPECT_NE(server.Requests()[0].find("Time: 1\r\n"), std::string::npos);
    EXPECT_TRUE(log.Contains("header Device dropped"));
}

// The URL is bad from the start, so the client could report it straight away from Get. It must
// wait for a poll all the same: callers can rely on Get returning before their callback runs, and
// until then the request counts as in flight.
TEST(HttpClient, CallbacksRunOnlyInsidePoll) {
    HttpClient client;
    bool called = false;
    client.Get("not a url at all", {}, [&](const HttpResponse& r) {
        called = true;
        EXPECT_EQ(r.result, HttpResult::ConnectionError);
    });
    EXPECT_FALSE(called);
    EXPECT_EQ(client.InFlight(), 1u);
    ASSERT_TRUE(client.WaitAll(5));
    EXPECT_TRUE(called);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, ManyRequestsInFlightAllFinishWhileTheLoopKeepsRunning) {
    // The search for a space starts at index 4, just past "GET ", so the body for the eighth
    // request is "GET /r7".
    FakeHttpServer server([](const std::string& request) {
        return FakeHttpServer::Response(200, "OK", request.substr(0, request.find(' ', 4)));
    }, std::chrono::milliseconds(200));
    HttpClient client;
    constexpr int kRequests = 30;
    std::vector<std::string> bodies;
    // The callbacks run inside Poll on this thread, so bodies needs no lock.
    for (int i = 0; i < kRequests; ++i)
        client.Get(Url(server.Port(), "/r" + std::to_string(i)), {}, [&](const HttpResponse& r) { bodies.push_back(r.body); });

    // A game loop: each Poll returns at once, and the 200 ms answers overlap instead of queueing.
    auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (client.InFlight() > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        client.Poll();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(bodies.size(), std::size_t(kRequests));
    // A Poll that blocked until answers came would leave only a few rounds of the loop.
    EXPECT_GT(frames, 10);
    // The limit is 200 ms * 30 / 2 = 3 s. One after the other the requests would take at least 6
    // s, so passing proves that they overlapped.
    EXPECT_LT(elapsed, std::chrono::milliseconds(200) * kRequests / 2);
}

// The second Get is made while the client is delivering the first response, so the client must
// accept new requests from inside a callback. WaitAll may not return on the count it had at the
// start: it has to see the new request and wait for it as well.
TEST(HttpClient, CallbackMayStartTheNextRequestAndWaitAllWaitsForIt) {
    FakeHttpServer server([](const std::string&) { return FakeHttpServer::Response(200, "OK", "x"); });
    HttpClient client;
    int finished = 0;
    client.Get(Url(server.Port()), {}, [&](const HttpResponse&) {
        ++finished;
        client.Get(Url(server.Port()), {}, [&](const HttpResponse&) { ++finished; });
    });
    ASSERT_TRUE(client.WaitAll(20));
    EXPECT_EQ(finished, 2);
}

// The exception must stay inside the client. If it escaped through WaitAll, the second request's
// callback might never run; instead its text goes to the log and the wait still succeeds.
TEST(HttpClient, ThrowingCallbackIsLoggedAndOthersStillRun) {
    FakeHttpServer server([](const std::string&) { return FakeHttpServer::Response(200, "OK", "x"); });
    engine::LogCapture log;
    HttpClient client;
    int finished = 0;
    client.Get(Url(server.Port()), {}, [&](const HttpResponse&) { throw std::runtime_error("boom"); });
    client.Get(Url(server.Port()), {}, [&](const HttpResponse&) { ++finished; });
    ASSERT_TRUE(client.WaitAll(20));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(HttpClient, DestroyingTheClientAbandonsRequestsWithoutCallbacks) {
    FakeHttpServer server([](const std::string&) { return FakeHttpServer::Response(200, "OK", "x"); },
                          std::chrono::milliseconds(500));
    // Declared outside the block so that it outlives the client whose callback refers to it.
    bool called = false;
    {
        HttpClient client;
        client.Get(Url(server.Port()), {}, [&](const HttpResponse&) { called = true; });
        // One poll gets the request going, and the answer is 500 ms away, so the client is
        // destroyed with the request still open.
        client.Poll();
    }
    EXPECT_FALSE(called);
}

// Giving up is not cancelling: after 0.2 s WaitAll returns false, and the request stays in flight
// for a later Poll.
TEST(HttpClient, WaitAllGivesUpAtItsTimeout) {
    FakeHttpServer server([](const std::string&) { return FakeHttpServer::Response(200, "OK", "x"); },
                          std::chrono::milliseconds(2000));
    HttpClient client;
    client.Get(Url(server.Port()), {}, nullptr);
    EXPECT_FALSE(client.WaitAll(0.2));
    EXPECT_EQ(client.InFlight(), 1u);
}

// An HTTPS server whose certificate no authority signed: a client that checks certificates
// refuses it; one that did not would get the page.
TEST(HttpClient, UntrustedCertificateIsRefused) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl is not installed";
    testing_support::TempFolder folder;
    std::string key = (folder / "key.pem").string(), cert = (folder / "cert.pem").string();
    // -x509 makes the certificate sign itself, and -nodes leaves the key unencrypted, so the
    // server can start without asking for a passphrase.
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                       " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    // s_server has to be told its port, so a free one is picked here first and passed both to the
    // command line and to the options.
    int port = ClosedPort();
    testing_support::ServiceProcess::Options options;
    options.executable = "/usr/bin/openssl";
    options.args = {"s_server", "-accept", "127.0.0.1:" + std::to_string(port), "-key", key, "-cert", cert, "-www"};
    // s_server prints this once it is listening. A request made earlier would be refused and fail
    // for the wrong reason.
    options.readyText = "ACCEPT";
    options.knownPort = port;
    testing_support::ServiceProcess server(options);
    ASSERT_TRUE(server.Started()) << server.Error();

    HttpClient client;
    HttpResponse response = GetNow(client, "https://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    // The result alone would be the same if nothing were listening; the text is what shows that
    // the TLS handshake was the step that failed.
    EXPECT_EQ(response.error, "Unable to complete SSL connection");
}

}  // namespace
