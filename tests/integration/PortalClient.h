#pragma once
// A browser's share of HTTP for the portal's tests: one request at a time to the service on
// loopback, the answer's headers kept, and the portal's cookie held like a browser's jar.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace testing_support {

struct PortalAnswer {
    int status = 0;
    std::string body;
    std::multimap<std::string, std::string> headers;  // names in lower case

    std::string Header(const std::string& name) const {
        auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

class PortalClient {
public:
    explicit PortalClient(int port) : port_(port) {}

    // headers: extra request headers (an Origin, a forged Cookie); a Cookie given here replaces the jar's.
    PortalAnswer Send(const std::string& method, const std::string& path, const std::string& body = "",
                      const std::map<std::string, std::string>& headers = {}) {
        namespace http = boost::beast::http;
        boost::asio::io_context io;
        boost::beast::tcp_stream stream(io);
        stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port_));
        http::request<http::string_body> request(method == "POST" ? http::verb::post : http::verb::get, path, 11);
        request.set(http::field::host, "127.0.0.1:" + std::to_string(port_));
        if (!cookie_.empty()) request.set(http::field::cookie, cookie_);
        if (method == "POST") request.set(http::field::content_type, "application/x-www-form-urlencoded");
        for (const auto& [name, value] : headers) request.set(name, value);
        request.body() = body;
        request.prepare_payload();
        http::write(stream, request);
        boost::beast::flat_buffer buffer;
        http::response_parser<http::string_body> parser;
        parser.body_limit(64 * 1024 * 1024);
        http::read(stream, buffer, parser);
        PortalAnswer answer;
        answer.status = int(parser.get().result_int());
        answer.body = parser.get().body();
        for (const auto& field : parser.get()) {
            std::string name(field.name_string());
            for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
            answer.headers.emplace(name, std::string(field.value()));
        }
        KeepCookie(answer.Header("set-cookie"));
        return answer;
    }

    // Signs in through the portal's form; true when the portal let us in.
    bool SignIn(const std::string& email, const std::string& password) {
        return Send("POST", "/parents/signin", "email=" + Encode(email) + "&password=" + Encode(password)).status == 303;
    }
    // The hidden form token of the page last shown.
    static std::string FormToken(const std::string& page) {
        const std::string marker = "name=\"form_token\" value=\"";
        std::size_t at = page.find(marker);
        if (at == std::string::npos) return "";
        at += marker.size();
        return page.substr(at, page.find('"', at) - at);
    }
    static std::string Encode(const std::string& text) {
        static const char kHex[] = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.') out += char(c);
            else out += std::string("%") + kHex[c >> 4] + kHex[c & 15];
        }
        return out;
    }

    const std::string& Cookie() const { return cookie_; }
    void SetCookie(const std::string& cookie) { cookie_ = cookie; }

private:
    void KeepCookie(const std::string& setCookie) {
        if (setCookie.empty()) return;
        const std::string pair = setCookie.substr(0, setCookie.find(';'));
        // An emptied cookie (Max-Age=0) leaves the jar.
        cookie_ = pair.back() == '=' ? "" : pair;
    }

    int port_;
    std::string cookie_;
};

}  // namespace testing_support
