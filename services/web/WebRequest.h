#pragma once
// One HTTP request as the service's handlers see it, free of the HTTP library.
#include <map>
#include <string>
#include <string_view>

namespace web {

struct WebRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // the target without its query
    // Header names in lower case; of a header sent twice, the first value.
    std::map<std::string, std::string, std::less<>> headers;
    std::string body;
    std::string remote;  // "address:port" of the peer, for the access log

    // The peer's IP address without its port ("[::1]:5" and "127.0.0.1:5" alike).
    std::string Address() const {
        std::string address = remote.substr(0, remote.rfind(':'));
        if (address.size() >= 2 && address.front() == '[' && address.back() == ']') address = address.substr(1, address.size() - 2);
        return address;
    }

    const std::string* Header(std::string_view lowerCaseName) const {
        auto found = headers.find(lowerCaseName);
        return found == headers.end() ? nullptr : &found->second;
    }
};

}  // namespace web
